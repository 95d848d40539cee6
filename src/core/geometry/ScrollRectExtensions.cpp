/*
 * Computes the scroll position that centres an element. Distances are measured in the view's local
 * space and divided by the room the content has to move, which turns them into the 0 to 1 scale of
 * the scroll position.
 */
#include "core/geometry/ScrollRectExtensions.h"

#include "core/geometry/RectTransformExtensions.h"

namespace Orvane::ScrollRectExtensions {

float NormalizeScrollDistance(const Ui::ScrollRect& scrollRect, int axis, float distance)
{
    const Ui::RectTransform& view = scrollRect.ViewRect();
    const float viewSize = view.Size()[axis];
    // Missing content counts as size 0, which leaves no room and gives 0.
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
    // Both axes are worked out before either is set, because scrolling moves the target.
    const Vector2 position = GetScrollToCenter(scrollRect, target);
    scrollRect.SetHorizontalNormalizedPosition(Clamp01(position.x));
    scrollRect.SetVerticalNormalizedPosition(Clamp01(position.y));
}

} // namespace Orvane::ScrollRectExtensions
