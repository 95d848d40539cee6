#pragma once

/// Something the interface draws in its rectangle: the base of images and texts. A graphic that is a raycast target
/// catches the pointer.

#include "platform/math/Color.h"
#include "platform/math/Scalar.h"
#include "platform/ui/Mesh.h"
#include "platform/ui/RectTransform.h"

#include <string_view>

namespace Engine::Ui {

class Canvas;

/// What a graphic may need to know about where it is shown.
struct MeshContext {
    float pixelsPerUnit = 1;            ///< Screen pixels per local unit, roughly.
    float referencePixelsPerUnit = 100; ///< The canvas's sprite pixels per unit.
};

class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color);
    /// The colour's alpha alone.
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool isTarget) { _raycastTarget = isTarget; }

    /// Whether a finger that goes down on this graphic, where its groups are interactable, is kept from the game's
    /// touch handling. On by default: a graphic that only shows, such as a full-screen backdrop that a tap may pass
    /// through to the game, turns it off, or is no raycast target at all.
    bool ClaimsFinger() const { return _claimsFinger; }
    void SetClaimsFinger(bool claims) { _claimsFinger = claims; }

    RectTransform& GetRectTransform() const { return *_rect; }
    /// The nearest canvas at or above, or null.
    Canvas* GetCanvas() const;

    /// The size the content would like, in local units: for layout and fitting.
    virtual Vector2 PreferredSize() { return {}; }
    virtual TextureKind Texture() const { return TextureKind::None; }
    virtual std::string_view SpriteName() const { return {}; }

    /// The mesh in local units, remade only when something it depends on has changed.
    const Mesh& GetMesh(const MeshContext& context);
    /// Changes whenever the mesh does.
    unsigned MeshVersion() const { return _meshVersion; }
    void SetVerticesDirty() { _isDirty = true; }

    void OnAttach() override;

protected:
    virtual void Populate(Mesh& mesh, const MeshContext& context) = 0;
    /// Whether the mesh built for the last context no longer suits this one.
    virtual bool IsStale(const MeshContext& /*context*/) const { return false; }

private:
    Color _color = Color::White;
    bool _raycastTarget = true;
    bool _claimsFinger = true;
    Ref<RectTransform> _rect;
    Mesh _mesh;
    bool _isDirty = true;
    unsigned _meshVersion = 0;
    Rect _meshRect{};
};

} // namespace Engine::Ui
