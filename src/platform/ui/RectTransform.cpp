/*
 * Works out an element's rectangle from its anchors, pivot and size delta, and keeps its Transform
 * in step with the parent's rectangle. The position itself lives in the Transform: the anchored
 * position is the local position less _reference, a cached copy of the point that the anchors and
 * pivot pick out in the parent. Setters that alter the rectangle call Changed, which raises the
 * version and has the children follow their moved references.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/GameObject.h"

namespace Engine::Ui {

Vector2 RectTransform::AnchoredPosition() const
{
    return Vector2(GetTransform().LocalPosition()) - _reference;
}

Vector2 RectTransform::OffsetMin() const
{
    return AnchoredPosition() - _sizeDelta * _pivot;
}

Vector2 RectTransform::OffsetMax() const
{
    return AnchoredPosition() + _sizeDelta * (Vector2(1) - _pivot);
}

RectTransform* RectTransform::ParentRect() const
{
    const Transform* parent = GetTransform().Parent();
    return parent ? parent->GetGameObject().GetComponent<RectTransform>().Get() : nullptr;
}

Rect RectTransform::GetRect() const
{
    Vector2 size = _sizeDelta;
    if (_anchorMin != _anchorMax) {
        if (const RectTransform* parent = ParentRect())
            size += parent->Size() * (_anchorMax - _anchorMin);
    }
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::Reference() const
{
    const RectTransform* parent = ParentRect();
    if (!parent)
        return {};
    const Rect area = parent->GetRect();
    return area.Min() + area.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

// Moves the element by as much as its reference moved, which leaves the anchored position as it
// was. The new reference is stored first, so a reading of the anchored position during the move is
// already right.
void RectTransform::Follow()
{
    const Vector2 reference = Reference();
    if (reference != _reference) {
        Transform& transform = GetTransform();
        const Vector3 local = transform.LocalPosition();
        const Vector2 moved = Vector2(local) + reference - _reference;
        _reference = reference;
        transform.SetLocalPosition({moved, local.z});
    }
}

void RectTransform::Changed()
{
    ++_version;
    for (Transform* child : GetTransform().Children()) {
        if (RectTransform* rect = child->GetGameObject().GetComponent<RectTransform>().Get()) {
            rect->Follow();
            // Only a child with its anchors apart takes its size from this one. Others keep their
            // rectangle, so nothing below them needs to move.
            if (rect->_anchorMin != rect->_anchorMax)
                rect->Changed();
        }
    }
}

void RectTransform::SetAnchorMin(Vector2 anchor)
{
    SetAnchors(anchor, _anchorMax);
}

void RectTransform::SetAnchorMax(Vector2 anchor)
{
    SetAnchors(_anchorMin, anchor);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    if (min == _anchorMin && max == _anchorMax)
        return;
    _anchorMin = min;
    _anchorMax = max;
    Follow();
    Changed();
}

void RectTransform::SetPivot(Vector2 pivot)
{
    if (pivot == _pivot)
        return;
    _pivot = pivot;
    Follow();
    Changed();
}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
    // Brings the cached reference up to date before the position is built on it.
    Follow();
    Transform& transform = GetTransform();
    const Vector3 local{position + _reference, transform.LocalPosition().z};
    if (local != transform.LocalPosition())
        transform.SetLocalPosition(local);
}

void RectTransform::SetSizeDelta(Vector2 size)
{
    if (size == _sizeDelta)
        return;
    _sizeDelta = size;
    Changed();
}

void RectTransform::SetOffsetMin(Vector2 offset)
{
    const Vector2 change = offset - OffsetMin();
    const Vector2 position = AnchoredPosition();
    SetSizeDelta(_sizeDelta - change);
    SetAnchoredPosition(position + change * (Vector2(1) - _pivot));
}

void RectTransform::SetOffsetMax(Vector2 offset)
{
    const Vector2 change = offset - OffsetMax();
    const Vector2 position = AnchoredPosition();
    SetSizeDelta(_sizeDelta + change);
    SetAnchoredPosition(position + change * _pivot);
}

void RectTransform::Stretch(Vector2 offsetMin, Vector2 offsetMax)
{
    SetAnchors({0, 0}, {1, 1});
    SetOffsetMin(offsetMin);
    SetOffsetMax(offsetMax);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    const int i = axis == Axis::Horizontal ? 0 : 1;
    Vector2 delta = _sizeDelta;
    float parentSize = 0;
    if (const RectTransform* parent = ParentRect())
        parentSize = parent->Size()[i];
    // Takes off what the anchors already add: for 150 in a parent of 200 with anchors 0.25 and
    // 0.75, the delta is 50.
    delta[i] = size - parentSize * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::LocalCorners() const
{
    const Rect area = GetRect();
    return {Vector3(area.x, area.y, 0), Vector3(area.x, area.y + area.height, 0),
            Vector3(area.x + area.width, area.y + area.height, 0), Vector3(area.x + area.width, area.y, 0)};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const
{
    std::array<Vector3, 4> corners = LocalCorners();
    const Transform& transform = GetTransform();
    for (Vector3& corner : corners)
        corner = transform.TransformPoint(corner);
    return corners;
}

void RectTransform::OnAttach()
{
    _parent = GetTransform().Parent();
    // Set directly rather than through Follow, so attaching doesn't move the object.
    _reference = Reference();
    // Elements made before this one now stand in a rectangle.
    Changed();
}

void RectTransform::OnParentChanged()
{
    // Also heard when an ancestor moves; only a parent of its own changes the reference.
    if (GetTransform().Parent() == _parent)
        return;
    _parent = GetTransform().Parent();
    // The local position is left alone, so the anchored position reads differently under the new
    // parent.
    _reference = Reference();
    Changed();
}

} // namespace Engine::Ui
