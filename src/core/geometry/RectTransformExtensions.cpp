/*
 * Measures interface rectangles by their four world corners, either boxed in another transform's
 * space or tested against the screen. The two visibility checks are thresholds on one corner
 * count.
 */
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
    // Starting at the opposite extremes lets the first corner replace both. `lowest` is needed
    // because a float's `min` is the smallest positive value.
    Vector3 min(std::numeric_limits<float>::max());
    Vector3 max(std::numeric_limits<float>::lowest());
    for (const Vector3& corner : corners) {
        const Vector3 local = target.InverseTransformPoint(corner);
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    // Begins as a box of no size at the minimum corner, then grows to reach the maximum.
    Bounds bounds{min, Zero};
    bounds.Enclose(max);
    return bounds;
}

// x and y are the transform's position, which need not be a corner of the rectangle.
Rect SimpleRect(const Ui::RectTransform& rect)
{
    const Vector3 position = rect.GetTransform().Position();
    const Vector2 size = rect.Size();
    return {position.x, position.y, size.x, size.y};
}

// Only corners are tested, against the screen size read at each call; the area between them plays
// no part.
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
