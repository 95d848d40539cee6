/*
 * Scrolls by changing the content's anchored position, and works out all edges in the view's local
 * space. A drag records where pointer and content began, and each drag event places the content
 * from that pair. `LateUpdate` then glides or springs the content when no drag is on, measures the
 * speed during one, and raises the change event. `Offset` is the shared rule for the edges: both
 * the drag and the frame update ask it how far the content has strayed.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/Time.h"
#include "platform/math/Scalar.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

namespace Engine::Ui {

namespace {

/// How far an elastic view lets the content go past its edge when dragged `overStretch` beyond it.
float RubberDelta(float overStretch, float viewSize)
{
    if (viewSize <= 0)
        return 0;
    // Grows ever more slowly and stays below `viewSize`: in a view of 200, a stretch of 100 shows
    // as about 43.
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * Sign(overStretch);
}

/// A critically damped spring toward `target`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) by a polynomial, which stays stable for long frames.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True once the step has reached or passed the target from the side it started on; stopping
    // there keeps the spring from swinging back.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

} // namespace

void ScrollRect::OnAttach()
{
    GetGameObject().GetOrAddComponent<RectTransform>();
}

RectTransform& ScrollRect::ViewRect() const
{
    return viewport ? *viewport : *GetGameObject().GetComponent<RectTransform>();
}

Bounds ScrollRect::ViewBounds() const
{
    const Rect area = ViewRect().GetRect();
    return {{area.Center(), 0}, {area.Size() / 2.f, 0}};
}

Bounds ScrollRect::ContentBounds() const
{
    if (!content)
        return {};
    const Transform& view = ViewRect().GetTransform();
    // The limits start inside out so that the first corner replaces both. Taking all four corners
    // in view space gives an upright box even for rotated or scaled content.
    Vector3 min(std::numeric_limits<float>::max());
    Vector3 max(std::numeric_limits<float>::lowest());
    for (const Vector3& corner : content->WorldCorners()) {
        const Vector3 local = view.InverseTransformPoint(corner);
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    Bounds bounds = Bounds::FromCorners(min, max);
    // A content smaller than the view fills it, placed by its pivot.
    const Bounds viewBounds = ViewBounds();
    const Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float missing = viewBounds.Size()[axis] - bounds.Size()[axis];
        if (missing > 0) {
            // Keeps the pivot's edge in place. With a view 300 high, content 100 high and a pivot
            // y of 1, 200 is missing, so the centre drops by 100 and the top edge stays where it
            // was.
            bounds.center[axis] -= missing * (pivot[axis] - 0.5f);
            bounds.extents[axis] = viewBounds.extents[axis];
        }
    }
    return bounds;
}

Vector2 ScrollRect::NormalizedPosition()
{
    const Bounds view = ViewBounds();
    const Bounds held = ContentBounds();
    Vector2 position{};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = held.Size()[axis] - view.Size()[axis];
        // Without hidden length there is nothing to divide by, so the answer is just 0 or 1.
        if (hidden <= 1e-4f)
            position[axis] = view.Min()[axis] > held.Min()[axis] + 1e-4f ? 1.f : 0.f;
        else
            position[axis] = (view.Min()[axis] - held.Min()[axis]) / hidden;
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position)
{
    SetNormalizedPosition(0, position.x);
    SetNormalizedPosition(1, position.y);
}

void ScrollRect::SetNormalizedPosition(int axis, float position)
{
    if (!content || !std::isfinite(position))
        return;
    const Bounds view = ViewBounds();
    const Bounds held = ContentBounds();
    // A content that fits in the view has nowhere to go.
    const float hidden = held.Size()[axis] - view.Size()[axis];
    if (hidden <= 1e-4f)
        return;
    // The inverse of `NormalizedPosition`: with 300 hidden, position 1 puts the content's lower
    // edge 300 below the view's. Positions outside 0 to 1 are not clamped here.
    const float heldMin = view.Min()[axis] - position * hidden;
    Vector2 anchored = content->AnchoredPosition();
    const float moved = anchored[axis] + heldMin - held.Min()[axis];
    // Steps this small are ignored, and then a running glide keeps its velocity too.
    if (std::abs(moved - anchored[axis]) > 0.01f) {
        anchored[axis] = moved;
        content->SetAnchoredPosition(anchored);
        _velocity[axis] = 0;
    }
}

Vector2 ScrollRect::Offset(Vector2 delta) const
{
    Vector2 offset{};
    if (movementType == MovementType::Unrestricted || !content)
        return offset;
    const Bounds view = ViewBounds();
    const Bounds held = ContentBounds();
    // `ContentBounds` is at least as large as the view, so a gap can open on one side of an axis
    // only. With a view from 0 to 200 and content from 30 to 530, the x offset is -30.
    const Vector2 min = Vector2(held.Min()) + delta;
    const Vector2 max = Vector2(held.Max()) + delta;
    if (horizontal) {
        if (min.x > view.Min().x)
            offset.x = view.Min().x - min.x;
        else if (max.x < view.Max().x)
            offset.x = view.Max().x - max.x;
    }
    if (vertical) {
        if (max.y < view.Max().y)
            offset.y = view.Max().y - max.y;
        else if (min.y > view.Min().y)
            offset.y = view.Min().y - min.y;
    }
    return offset;
}

void ScrollRect::MoveContent(Vector2 position)
{
    // A locked axis keeps its present value whatever the caller computed. Callers must have
    // checked that there is content.
    Vector2 anchored = content->AnchoredPosition();
    if (!horizontal)
        position.x = anchored.x;
    if (!vertical)
        position.y = anchored.y;
    if (position != anchored)
        content->SetAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*eventData*/)
{
    _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    if (!content)
        return;
    const std::optional<Vector2> local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        ViewRect(), eventData.position, eventData.PressEventCamera());
    if (!local)
        return;
    // Both starts are taken together, so `OnDrag` can work from the total pointer movement and
    // rounding does not add up from event to event.
    _pointerStart = *local;
    _contentStart = content->AnchoredPosition();
    _isDragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    if (!_isDragging || !content)
        return;
    const std::optional<Vector2> local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        ViewRect(), eventData.position, eventData.PressEventCamera());
    if (!local)
        return;
    Vector2 position = _contentStart + (*local - _pointerStart);
    // `Offset` expects a movement from where the content is now, not from where the drag began.
    const Vector2 offset = Offset(position - content->AnchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Vector2 view = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis) {
            // The full correction is already in `position`, so this gives part of the overshoot
            // back: an offset of -100 in a view of 200 leaves the content about 43 past its edge.
            if (offset[axis] != 0)
                position[axis] -= RubberDelta(offset[axis], view[axis]);
        }
    }
    MoveContent(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/)
{
    _isDragging = false;
}

void ScrollRect::LateUpdate()
{
    if (!content)
        return;
    const float delta = Time::UnscaledDelta();
    const Vector2 offset = Offset({});
    if (!_isDragging && delta > 0 && (offset != Vector2(0) || _velocity != Vector2(0))) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = _velocity[axis];
                // The target is worked out anew each frame from the remaining offset, and the
                // glide's speed carries over into the spring.
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, delta);
                _velocity[axis] = std::abs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // Raising to the frame time makes the slowdown independent of frame rate: at
                // 0.135, two steps of half a second keep about 0.367 each, which is 0.135
                // together.
                _velocity[axis] *= std::pow(decelerationRate, delta);
                if (std::abs(_velocity[axis]) < 1)
                    _velocity[axis] = 0;
                position[axis] += _velocity[axis] * delta;
            } else {
                _velocity[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped)
            position += Offset(position - content->AnchoredPosition());
        MoveContent(position);
    }
    const Vector2 now = content->AnchoredPosition();
    // Blends toward the latest speed, by 0.2 for a frame of 0.02 seconds and fully from 0.1
    // seconds on, so one jerky frame does not decide the glide after release. It must run before
    // `_lastPosition` is updated below.
    if (_isDragging && inertia && delta > 0)
        _velocity = LerpUnclamped(_velocity, (now - _lastPosition) / delta, std::min(delta * 10, 1.f));
    if (now != _lastPosition) {
        _lastPosition = now;
        _onValueChanged.Raise(NormalizedPosition());
    }
}

} // namespace Engine::Ui
