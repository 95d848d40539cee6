/*
 * Picks components, measures against lines and tests visibility for 3D vectors. The `Ray`
 * overloads unpack the ray and pass it to the versions taking an origin and a direction.
 * `IsVisibleToCamera` is the test that the camera and transform helpers rely on.
 */
#include "core/geometry/Vector3Extensions.h"

#include "core/extensions/FloatExtensions.h"
#include "platform/Random.h"
#include "platform/render/Camera.h"

#include <cmath>

namespace Orvane::Vector3Extensions {

Vector2 xy(Vector3 v)
{
    return {v.x, v.y};
}

Vector2 xz(Vector3 v)
{
    return {v.x, v.z};
}

Vector2 yz(Vector3 v)
{
    return {v.y, v.z};
}

Vector2 zy(Vector3 v)
{
    return {v.z, v.y};
}

Vector3 x0z(Vector3 v)
{
    return {v.x, 0, v.z};
}

Vector3 Abs(Vector3 v)
{
    return glm::abs(v);
}

// Strictly below, so a threshold of 0 matches nothing, not even equal vectors.
bool Approximately(Vector3 a, Vector3 b, float threshold)
{
    const Vector3 difference = a - b;
    return Dot(difference, difference) < threshold * threshold;
}

// The modes differ for -0.2: rounding down gives -1, rounding to nearest gives 0.
Vector3Int ToInt(Vector3 v, bool willRound)
{
    const auto whole = [&](float value) { return Saturate(willRound ? std::nearbyint(value) : std::floor(value)); };
    return {whole(v.x), whole(v.y), whole(v.z)};
}

float AngleTo(Vector3 from, Vector3 to)
{
    const float angle = Angle(Right, to - from);
    return to.y < from.y ? -angle : angle;
}

float DistanceToLine(Vector3 v, Vector3 origin, Vector3 direction)
{
    return Length(Cross(direction, v - origin));
}

float DistanceToLine(Vector3 v, const Ray& ray)
{
    return DistanceToLine(v, ray.origin, ray.direction);
}

// Normalises `direction` itself, so any length but 0 will do, unlike `DistanceToLine`. The line
// runs both ways from the origin: (3, 4, 0) against direction (2, 0, 0) from zero gives (3, 0, 0).
Vector3 NearestPointOnLine(Vector3 v, Vector3 origin, Vector3 direction)
{
    const Vector3 along = Normalized(direction);
    return origin + along * Dot(v - origin, along);
}

Vector3 NearestPointOnLine(Vector3 v, const Ray& ray)
{
    return NearestPointOnLine(v, ray.origin, ray.direction);
}

Vector3 GetRandomPositionOnCircle(Vector3 center, float radius)
{
    const float angle = Random().Unit() * 360 * DegreesToRadians;
    // Sine on x and cosine on y put angle 0 at the top of the circle, with growing angles going
    // towards +x.
    return {center.x + std::sin(angle) * radius, center.y + std::cos(angle) * radius, center.z};
}

bool IsVisibleToCamera(Vector3 position, const Camera* camera)
{
    if (!camera)
        return false;
    const Vector3 viewport = camera->WorldToViewportPoint(position);
    // The depth test is needed because a point behind the camera can also project into 0 to 1.
    return viewport.z > 0 && FloatExtensions::Between(viewport.x, 0, 1, true) &&
           FloatExtensions::Between(viewport.y, 0, 1, true);
}

} // namespace Orvane::Vector3Extensions
