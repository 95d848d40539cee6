#pragma once

#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"

namespace Engine {

/// Draws the mesh of the `MeshFilter` on its object. Renderers of one mesh and one material are drawn together.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer() : Renderer(RendererKind::Mesh) {}

    /// The filter's mesh, or null.
    const Mesh* GetMesh() const;
    /// The same, to keep while it is drawn.
    std::shared_ptr<Mesh> SharedMesh() const;

    Bounds WorldBounds() const override;

private:
    const MeshFilter* Filter() const;

    mutable Ref<MeshFilter> _filter;
};

} // namespace Engine
