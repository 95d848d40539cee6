#include "platform/math/Rotation.h"

#include "platform/math/Scalar.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

/// Wraps an angle into 0 (included) to 360 (excluded).
float Wrap360(float degrees)
{
    float wrapped = std::fmod(degrees, 360.f);
    if (wrapped < 0)
        wrapped += 360;
    return wrapped >= 360 ? 0 : wrapped + 0.f; // The addition turns -0 into 0.
}

/// Any unit vector at right angles to `v`.
Vector3 Perpendicular(Vector3 v)
{
    const Vector3 axis = Cross(v, Right);
    return Dot(axis, axis) > 1e-6f ? Normalized(axis) : Normalized(Cross(v, Up));
}

Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t)
{
    float cosine = glm::dot(from, to);
    if (cosine < 0) {
        to = -to;
        cosine = -cosine;
    }
    // Close rotations: the sine below is too small to divide by, and a straight blend is as good.
    if (cosine > 0.9995f)
        return glm::normalize(from + (to - from) * t);
    const float angle = std::acos(cosine);
    const float sine = std::sin(angle);
    return glm::normalize(from * (std::sin((1 - t) * angle) / sine) + to * (std::sin(t * angle) / sine));
}

} // namespace

Quaternion Euler(Vector3 degrees)
{
    return AngleAxis(degrees.y, Up) * AngleAxis(degrees.x, Right) * AngleAxis(degrees.z, Forward);
}

Quaternion Euler(float x, float y, float z)
{
    return Euler(Vector3{x, y, z});
}

Vector3 EulerAngles(Quaternion rotation)
{
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // glm's matrices are column-major: m[column][row]. For Ry * Rx * Rz, row 1 of column 2 is -sin x.
    const float sinX = -m[2][1];
    const float cosX = std::sqrt(m[2][0] * m[2][0] + m[2][2] * m[2][2]);
    float x = std::atan2(sinX, cosX);
    float y = 0;
    float z = 0;
    if (cosX > 1e-6f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, y and z turn about the same axis: all of it goes to y.
        x = sinX > 0 ? Pi / 2 : -Pi / 2;
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(x * RadiansToDegrees), Wrap360(y * RadiansToDegrees), Wrap360(z * RadiansToDegrees)};
}

Quaternion AngleAxis(float degrees, Vector3 axis)
{
    const Vector3 unit = Normalized(axis);
    if (unit == Vector3(0))
        return NoRotation;
    return glm::angleAxis(degrees * DegreesToRadians, unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up)
{
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0))
        return NoRotation;
    Vector3 x = Cross(up, z);
    if (Dot(x, x) < 1e-12f)
        return FromToRotation(Forward, z); // `up` along `forward` says nothing about the roll.
    x = glm::normalize(x);
    const Vector3 y = Cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to)
{
    const Vector3 a = Normalized(from);
    const Vector3 b = Normalized(to);
    if (a == Vector3(0) || b == Vector3(0))
        return NoRotation;
    const float cosine = Dot(a, b);
    if (cosine < -0.999999f)
        return glm::angleAxis(Pi, Perpendicular(a));
    // The half-way quaternion, without a trigonometric function.
    const Vector3 axis = Cross(a, b);
    return glm::normalize(Quaternion(1 + cosine, axis.x, axis.y, axis.z));
}

Quaternion Inverse(Quaternion rotation)
{
    return glm::inverse(rotation);
}

Quaternion Nlerp(Quaternion from, Quaternion to, float t)
{
    t = Clamp01(t);
    if (glm::dot(from, to) < 0)
        to = -to;
    return glm::normalize(from + (to - from) * t);
}

Quaternion Slerp(Quaternion from, Quaternion to, float t)
{
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees)
{
    const float angle = Angle(from, to);
    if (angle <= maxDegrees || angle == 0)
        return to;
    return SlerpUnclamped(from, to, std::max(0.f, maxDegrees) / angle);
}

float Angle(Quaternion a, Quaternion b)
{
    const float cosine = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.f);
    return cosine > 1 - 1e-6f ? 0 : 2 * std::acos(cosine) * RadiansToDegrees;
}

float Angle(Vector3 a, Vector3 b)
{
    // atan2 keeps its precision near 0 and 180 degrees, where acos of the dot product loses it.
    return std::atan2(Length(Cross(a, b)), Dot(a, b)) * RadiansToDegrees;
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale)
{
    return glm::scale(glm::translate(Matrix4(1), position) * glm::mat4_cast(rotation), scale);
}

Matrix4 Inverse(const Matrix4& matrix)
{
    return glm::inverse(matrix);
}

} // namespace Engine
