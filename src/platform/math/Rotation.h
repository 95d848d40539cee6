#pragma once

/// Rotations. Angles are degrees; Euler angles apply z, then x, then y.

#include "platform/math/Vector.h"

#include <glm/ext/quaternion_float.hpp>

namespace Engine {

using Quaternion = glm::quat;

inline constexpr Quaternion NoRotation{1, 0, 0, 0};

Quaternion Euler(Vector3 degrees);
Quaternion Euler(float x, float y, float z);

/// Each angle lies in 0 to 360.
Vector3 EulerAngles(Quaternion rotation);

Quaternion AngleAxis(float degrees, Vector3 axis);

/// The rotation whose +z points along `forward` and whose +y leans toward `up`.
Quaternion LookRotation(Vector3 forward, Vector3 up = Up);

Quaternion FromToRotation(Vector3 from, Vector3 to);
Quaternion Inverse(Quaternion rotation);

/// Both blends take the shorter way round and clamp `t`; the first is the cheaper, the second turns evenly.
Quaternion Nlerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

/// The unsigned angle between two rotations or directions.
float Angle(Quaternion a, Quaternion b);
float Angle(Vector3 a, Vector3 b);

/// The matrix that scales, then rotates, then moves.
Matrix4 Compose(Vector3 position, Quaternion rotation = NoRotation, Vector3 scale = One);
Matrix4 Inverse(const Matrix4& matrix);

/// A position and a rotation.
struct Pose {
    Vector3 position = Zero;
    Quaternion rotation = NoRotation;
};

} // namespace Engine
