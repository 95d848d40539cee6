#pragma once

/// A view that the pointer drags its content through, with inertia, and springs or stops at the content's edges.

#include "platform/math/Bounds.h"
#include "platform/object/Event.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

namespace Engine::Ui {

/// The content is a child of the viewport (or of the scroll view itself when it has no viewport). Normalised
/// positions run from 0 at the content's left or bottom edge to 1 at its right or top.
class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds an elastic view takes, roughly, to spring back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of its speed a view keeps after a second of gliding.
    float decelerationRate = 0.135f;

    /// The viewport, or the scroll view's own rectangle.
    RectTransform& ViewRect() const;

    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }

    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }

    /// In the view's local units; a content smaller than the view counts as the view's size.
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;

    /// Raised with the normalised position whenever the content moved.
    Event<Vector2>& OnValueChanged() { return _onValueChanged; }

    void OnAttach() override;
    void LateUpdate() override;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    void SetNormalizedPosition(int axis, float position);
    /// How far the content must move to cover the view again, after it moved by `delta`.
    Vector2 Offset(Vector2 delta) const;
    void MoveContent(Vector2 position);

    Vector2 _velocity{};
    bool _isDragging = false;
    Vector2 _pointerStart{};
    Vector2 _contentStart{};
    Vector2 _lastPosition{};
    Event<Vector2> _onValueChanged;
};

} // namespace Engine::Ui
