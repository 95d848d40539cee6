#pragma once

/// An interface element's rectangle: where it sits in its parent's rectangle and how large it is. It lives beside the
/// object's `Transform` and moves it, so world positions of interface objects are right at every moment.

#include "platform/math/Rect.h"
#include "platform/scene/Transform.h"

#include <array>

namespace Engine::Ui {

enum class Axis { Horizontal, Vertical };

/// Anchors are fractions of the parent's rectangle; the pivot is a fraction of the element's own. The anchored
/// position is the pivot's offset from the anchors' reference point, and is read from the `Transform`'s local
/// position, so moving the `Transform` moves the element. When the parent's rectangle changes, the element keeps its
/// anchored position and size delta. A new parent keeps the local position the transform chose.
class RectTransform final : public Component {
public:
    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 AnchoredPosition() const;
    Vector2 SizeDelta() const { return _sizeDelta; }
    /// The lower left and upper right corners relative to the anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;

    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 size);
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);
    /// Fills the parent, with these insets.
    void Stretch(Vector2 offsetMin = {}, Vector2 offsetMax = {});

    /// In local units, around the pivot.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    /// Changes the size delta so that the rectangle has this extent on the axis.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    /// Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> LocalCorners() const;
    std::array<Vector3, 4> WorldCorners() const;

    /// The rectangle transform of the parent object, if it has one.
    RectTransform* ParentRect() const;

    /// Counts every change to the rectangle's size, anchors or pivot.
    unsigned Version() const { return _version; }

    /// Keeps the anchored position where the parent's rectangle has moved the anchors. Changes do this at once; the
    /// layout pass does it again each frame.
    void Follow();

    void OnAttach() override;
    void OnParentChanged() override;

private:
    Vector2 Reference() const;
    void Changed();

    Vector2 _anchorMin{.5f, .5f};
    Vector2 _anchorMax{.5f, .5f};
    Vector2 _pivot{.5f, .5f};
    Vector2 _sizeDelta{100, 100};
    Vector2 _reference{}; ///< The anchors' reference point in the parent's space, as last applied.
    Transform* _parent = nullptr;
    unsigned _version = 0;
};

} // namespace Engine::Ui
