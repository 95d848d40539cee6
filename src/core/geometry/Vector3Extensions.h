#pragma once

/// Swizzles, lines, rounding and camera visibility of 3D vectors.

#include "framework/Orvane.h"

namespace Engine {
class Camera;
}

namespace Orvane::Vector3Extensions {

Vector2 xy(Vector3 v);
Vector2 xz(Vector3 v);
Vector2 yz(Vector3 v);
Vector2 zy(Vector3 v);
Vector3 x0z(Vector3 v);
Vector3 Abs(Vector3 v);

/// The squared distance is below `threshold` squared.
bool Approximately(Vector3 a, Vector3 b, float threshold);
/// Rounded down, or to the nearest whole number with halves to the even one; beyond an int's range, its limit.
Vector3Int ToInt(Vector3 v, bool willRound = false);
/// The unsigned angle in degrees between +x and `to` - `from`, negative when `to` lies lower.
float AngleTo(Vector3 from, Vector3 to);

/// The length of `direction` × (v - `origin`): the distance to the line when `direction` has length 1.
float DistanceToLine(Vector3 v, Vector3 origin, Vector3 direction);
float DistanceToLine(Vector3 v, const Ray& ray);
Vector3 NearestPointOnLine(Vector3 v, Vector3 origin, Vector3 direction);
Vector3 NearestPointOnLine(Vector3 v, const Ray& ray);

/// On the circle about `center` in its plane of constant z, at a random angle.
Vector3 GetRandomPositionOnCircle(Vector3 center, float radius);

/// In front of the camera and within its view, edges included. False without a camera.
bool IsVisibleToCamera(Vector3 position, const Camera* camera);

} // namespace Orvane::Vector3Extensions
