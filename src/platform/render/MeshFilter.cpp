/*
 * Swaps a shared mesh for a private copy the first time GetMesh is asked for it; _isOwnMesh
 * records which of the two _mesh holds.
 */
#include "platform/render/MeshFilter.h"

namespace Engine {

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh)
{
    _mesh = std::move(mesh);
    _isOwnMesh = false;
}

std::shared_ptr<Mesh> MeshFilter::GetMesh()
{
    if (_mesh && !_isOwnMesh) {
        auto own = std::static_pointer_cast<Mesh>(_mesh->Copy());
        own->name = _mesh->name + " Instance";
        _mesh = std::move(own);
        _isOwnMesh = true;
    }
    return _mesh;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh)
{
    _mesh = std::move(mesh);
    _isOwnMesh = _mesh != nullptr;
}

} // namespace Engine
