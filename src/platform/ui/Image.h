#pragma once

/// A sprite, or a plain colour, drawn in the element's rectangle: stretched, sliced into nine so its border keeps its
/// size, or filled part way.

#include "platform/math/Scalar.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

#include <memory>

namespace Engine::Ui {

class Image final : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    /// Where a fill starts, by method. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90: the corner,
    /// 0 lower left, 1 upper left, 2 upper right, 3 lower right. Radial180: the edge, 0 bottom, 1 left, 2 top, 3 right.
    /// Radial360: the direction it starts in, 0 down, 1 right, 2 up, 3 left.
    using FillOrigin = int;

    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    /// By name, through `Sprites::Load`.
    void SetSprite(std::string_view name);

    Type GetType() const { return _type; }
    void SetType(Type type) { Change(_type, type); }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { Change(_fillMethod, method); }
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { Change(_fillOrigin, origin); }
    /// 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { Change(_fillAmount, Clamp01(amount)); }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { Change(_fillClockwise, clockwise); }
    /// Whether a sliced image draws its middle.
    bool FillCenter() const { return _fillCenter; }
    void SetFillCenter(bool fill) { Change(_fillCenter, fill); }
    /// A simple or filled image keeps the sprite's proportions inside its rectangle, placed by the pivot.
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { Change(_preserveAspect, preserve); }

    /// Makes the rectangle the sprite's own size and frees it from stretching with its parent.
    void SetNativeSize();

    Vector2 PreferredSize() override;
    TextureKind Texture() const override { return _sprite ? TextureKind::Sprite : TextureKind::None; }
    std::string_view SpriteName() const override { return _sprite ? std::string_view(_sprite->name) : ""; }

protected:
    void Populate(Mesh& mesh, const MeshContext& context) override;

private:
    template <class T>
    void Change(T& field, T value)
    {
        if (field != value) {
            field = value;
            SetVerticesDirty();
        }
    }

    Vector2 NativeSize(float referencePixelsPerUnit) const;
    Rect DrawnArea(Rect area) const;
    void PopulateSliced(Mesh& mesh, Rect area, Color32 color, float referencePixelsPerUnit) const;
    void PopulateFilled(Mesh& mesh, Rect area, Color32 color) const;

    std::shared_ptr<const Sprite> _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    FillOrigin _fillOrigin = 0;
    float _fillAmount = 1;
    bool _fillClockwise = true;
    bool _fillCenter = true;
    bool _preserveAspect = false;
};

} // namespace Engine::Ui
