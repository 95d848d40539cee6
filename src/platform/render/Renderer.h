#pragma once

#include "platform/math/Bounds.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

#include <memory>

namespace Engine {

enum class RendererKind : std::uint8_t {
    Mesh,
    SkinnedMesh,
    Particles,
    Text,
    Other, ///< Has bounds, but nothing that the host knows how to draw.
};

/// Something that draws on its object. Enabled renderers are in `Roster<Renderer>` for the renderer of the host.
class Renderer : public Component {
public:
    RendererKind Kind() const { return _kind; }

    /// The material as shared with other renderers; may be null, which draws plain white and lit.
    const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> material);

    /// This renderer's own material, copied from the shared one on first use, so that changing it changes no other
    /// renderer.
    Material& GetMaterial();
    /// Takes the material as this renderer's own.
    void SetMaterial(std::shared_ptr<Material> material);

    /// In world space. Empty bounds at the object's position when there is nothing to draw.
    virtual Bounds WorldBounds() const = 0;

    void OnEnable() final;
    void OnDisable() final;

protected:
    Renderer() : Renderer(RendererKind::Other) {}
    explicit Renderer(RendererKind kind) : _kind(kind) {}

private:
    RendererKind _kind;
    std::shared_ptr<Material> _material;
    bool _isOwnMaterial = false;
};

} // namespace Engine
