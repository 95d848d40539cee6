/*
 * Paints or reads a mesh through its vertex colours. The three ways to give a colour all end in
 * the first overload, so its checks hold for each of them.
 */
#include "core/extensions/ComponentExtensions.h"

#include "core/extensions/IntegerExtensions.h"
#include "platform/Render.h"
#include "platform/scene/GameObject.h"

namespace Orvane::ComponentExtensions {

void ChangeMeshColor(Engine::Component& comp, Engine::Color color)
{
    const Engine::Ref<Engine::MeshFilter> filter = comp.GetComponent<Engine::MeshFilter>();
    if (!filter)
        return;
    const std::shared_ptr<Engine::Mesh> mesh = filter->GetMesh();
    if (!mesh)
        return;
    // The list needs one entry for each vertex, so its length comes from the mesh.
    mesh->SetColors(std::vector<Engine::Color>(std::size_t(mesh->VertexCount()), color));
}

void ChangeMeshColor(Engine::Component& comp, Engine::Color32 color)
{
    ChangeMeshColor(comp, Engine::Color(color));
}

void ChangeMeshColor(Engine::Component& comp, std::uint32_t colorCode)
{
    ChangeMeshColor(comp, IntegerExtensions::ToColor(colorCode));
}

} // namespace Orvane::ComponentExtensions

namespace Orvane::MeshFilterExtensions {

Engine::Color GetMeshColor(const Engine::MeshFilter& meshFilter)
{
    // Reads the shared mesh, since looking at a colour needs no copy of the filter's own.
    const auto& mesh = meshFilter.SharedMesh();
    if (!mesh || mesh->Colors().empty())
        return Engine::Color::White;
    // One vertex stands for the whole mesh, which suits meshes painted in a single colour by
    // ChangeMeshColor.
    return mesh->Colors().front();
}

} // namespace Orvane::MeshFilterExtensions
