/*
 * Turns a screen point into a point on a rectangle's plane by intersecting a line with it: the
 * camera's ray, or without a camera a line running straight along z. The local version takes that
 * world point through the rectangle's inverse transform, so a miss in the first is a miss in the
 * second.
 */
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

namespace Engine::Ui::RectTransformUtility {

std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                          const Camera* camera)
{
    const Transform& transform = rect.GetTransform();
    if (!camera) {
        // Overlay space is the screen: the point lies on the plane where the rectangle is at z 0.
        const Vector3 normal = transform.Forward();
        const Vector3 origin = transform.Position();
        // Starts one unit before the rectangle's z. An unrotated rectangle has normal (0, 0, 1),
        // so the distance comes out as 1 and the hit has the rectangle's own z.
        const Vector3 from{screenPoint, origin.z - 1};
        const float along = normal.z;
        if (std::abs(along) < 1e-6f)
            return std::nullopt;
        const float distance = Dot(origin - from, normal) / along;
        return from + Vector3(0, 0, distance);
    }
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const Vector3 normal = transform.Forward();
    const float facing = Dot(ray.direction, normal);
    // A ray nearly parallel to the plane would make the division below blow up.
    if (std::abs(facing) < 1e-6f)
        return std::nullopt;
    const float distance = Dot(transform.Position() - ray.origin, normal) / facing;
    if (distance < 0)
        return std::nullopt;
    return ray.PointAt(distance);
}

std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                          const Camera* camera)
{
    const std::optional<Vector3> world = ScreenPointToWorldPointInRectangle(rect, screenPoint, camera);
    if (!world)
        return std::nullopt;
    return Vector2(rect.GetTransform().InverseTransformPoint(*world));
}

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world)
{
    return camera ? Vector2(camera->WorldToScreenPoint(world)) : Vector2(world);
}

} // namespace Engine::Ui::RectTransformUtility
