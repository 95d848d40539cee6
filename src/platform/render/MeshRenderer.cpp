/*
 * Reads the mesh through the MeshFilter on the same object at each call, so a mesh swapped on the
 * filter shows up at once.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/scene/GameObject.h"

namespace Engine {

const MeshFilter* MeshRenderer::Filter() const
{
    // Looked up again while the reference is empty, so a filter added later is still found.
    if (!_filter)
        _filter = GetComponent<MeshFilter>();
    return _filter.Get();
}

const Mesh* MeshRenderer::GetMesh() const
{
    const MeshFilter* filter = Filter();
    return filter ? filter->SharedMesh().get() : nullptr;
}

std::shared_ptr<Mesh> MeshRenderer::SharedMesh() const
{
    const MeshFilter* filter = Filter();
    return filter ? filter->SharedMesh() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const
{
    const Mesh* mesh = GetMesh();
    if (!mesh || mesh->VertexCount() == 0)
        return {GetTransform().Position(), Zero};
    return mesh->GetBounds().Transformed(GetTransform().LocalToWorld());
}

} // namespace Engine
