/*
 * Joins the world boxes of an object's renderers and scales objects by the result. Both public
 * bounds functions share one walk and differ only in whether disabled renderers count.
 */
#include "core/geometry/GameObjectBounds.h"

#include "platform/render/Renderer.h"

#include <limits>
#include <optional>

namespace Orvane::GameObjectExtensions {

namespace {

Bounds BoundsOf(const GameObject& object, bool enabledOnly)
{
    // Starts without a value so that the first box begins the union; starting from an empty box
    // would pull the origin in.
    std::optional<Bounds> bounds;
    object.Search(Inactive::Skip, [&](const GameObject& node) {
        node.ForEachComponent<Renderer>([&](const Renderer& renderer) {
            if (enabledOnly && !renderer.IsEnabled())
                return;
            if (bounds)
                bounds->Enclose(renderer.WorldBounds());
            else
                bounds = renderer.WorldBounds();
        });
        // False lets the search go on to the remaining objects.
        return false;
    });
    return bounds.value_or(Bounds{});
}

} // namespace

Bounds GetBounds(const GameObject& object)
{
    return BoundsOf(object, false);
}

Bounds GetVisibleBounds(const GameObject& object)
{
    return BoundsOf(object, true);
}

// One ratio for all axes keeps the proportions, and the tightest axis decides: a visible size of
// (2, 4, 0) in a room of (10, 10, 10) gives min(5, 2.5) = 2.5. Position is left alone, and a small
// object grows.
void ScaleToBounds(GameObject& object, const Bounds& targetBounds)
{
    const Vector3 visible = GetVisibleBounds(object).Size();
    const Vector3 room = targetBounds.Size();
    float ratio = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (visible[axis] > 0)
            ratio = std::min(ratio, room[axis] / visible[axis]);
    }
    // Still infinite when no axis had any size.
    if (!std::isfinite(ratio))
        return;
    Transform& transform = object.GetTransform();
    transform.SetLocalScale(transform.LocalScale() * ratio);
}

bool IsPrefab(const GameObject& object)
{
    return object.GetScene().BuildIndex() < 0;
}

} // namespace Orvane::GameObjectExtensions
