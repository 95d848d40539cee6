#include "core/geometry/RectTransformExtensions.h"

#include "platform/Application.h"
#include "platform/ui/RectTransformUtility.h"

#include <array>
#include <limits>

namespace Orvane::RectTransformExtensions {

Bounds TransformBoundsTo(const Ui::RectTransform* source, const Transform& target)
{
    if (!source)
        return {};
    // Shared by every call, on the main thread only.
    static std::array<Vector3, 4> corners;
    corners = source->WorldCorners();
    Vector3 min(std::numeric_limits<float>::max());
    Vector3 max(std::numeric_limits<float>::lowest());
    for (const Vector3& corner : corners) {
        const Vector3 local = target.InverseTransformPoint(corner);
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    Bounds bounds{min, Zero};
    bounds.Enclose(max);
    return bounds;
}

Rect SimpleRect(const Ui::RectTransform& rect)
{
    const Vector3 position = rect.GetTransform().Position();
    const Vector2 size = rect.Size();
    return {position.x, position.y, size.x, size.y};
}

int CountCornersVisibleFrom(const Ui::RectTransform& rect, const Camera* camera)
{
    const Rect screen{0, 0, float(Screen::Width()), float(Screen::Height())};
    int count = 0;
    for (const Vector3& corner : rect.WorldCorners()) {
        if (screen.Contains(Ui::RectTransformUtility::WorldToScreenPoint(camera, corner)))
            ++count;
    }
    return count;
}

bool IsFullyVisibleFrom(const Ui::RectTransform& rect, const Camera* camera)
{
    return CountCornersVisibleFrom(rect, camera) == 4;
}

bool IsVisibleFrom(const Ui::RectTransform& rect, const Camera* camera)
{
    return CountCornersVisibleFrom(rect, camera) > 0;
}

} // namespace Orvane::RectTransformExtensions

namespace Orvane::ScrollRectExtensions {

float NormalizeScrollDistance(const Ui::ScrollRect& scrollRect, int axis, float distance)
{
    const Ui::RectTransform& view = scrollRect.ViewRect();
    const float viewSize = view.Size()[axis];
    const Bounds content =
        scrollRect.content ? RectTransformExtensions::TransformBoundsTo(scrollRect.content.Get(), view.GetTransform())
                           : Bounds{};
    const float room = content.Size()[axis] - viewSize;
    return room > 0 ? distance / room : 0;
}

Vector2 GetScrollToCenter(Ui::ScrollRect& scrollRect, const Ui::RectTransform& target)
{
    const Ui::RectTransform& view = scrollRect.ViewRect();
    const Bounds placed = RectTransformExtensions::TransformBoundsTo(&target, view.GetTransform());
    const Vector2 offset = view.GetRect().Center() - Vector2(placed.center);
    const Vector2 now = scrollRect.NormalizedPosition();
    return {Clamp01(now.x - NormalizeScrollDistance(scrollRect, 0, offset.x)),
            Clamp01(now.y - NormalizeScrollDistance(scrollRect, 1, offset.y))};
}

void ScrollToCenter(Ui::ScrollRect& scrollRect, const Ui::RectTransform& target)
{
    const Vector2 position = GetScrollToCenter(scrollRect, target);
    scrollRect.SetHorizontalNormalizedPosition(Clamp01(position.x));
    scrollRect.SetVerticalNormalizedPosition(Clamp01(position.y));
}

} // namespace Orvane::ScrollRectExtensions
