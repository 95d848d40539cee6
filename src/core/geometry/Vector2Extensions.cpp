/*
 * Converts, measures and turns 2D vectors.
 */
#include "core/geometry/Vector2Extensions.h"

#include "platform/Application.h"

#include <cmath>

namespace Orvane::Vector2Extensions {

Vector3 xy0(Vector2 v)
{
    return {v.x, v.y, 0};
}

Vector3 x0y(Vector2 v)
{
    return {v.x, 0, v.y};
}

Vector2 Abs(Vector2 v)
{
    return glm::abs(v);
}

// Each branch covers a part of the circle: right of the y axis asin gives -90 to 90, the upper
// left acos gives 90 to 180, and the rest adds half a turn, so (-1, 0) gives 180 and (0, -1) gives
// 90 + 180 = 270.
float ToAngle(Vector2 v)
{
    const Vector2 n = Normalized(v);
    float radians = 0;
    if (n.x > 0)
        radians = std::asin(n.y);
    else if (n.y > 0)
        radians = std::acos(n.x);
    else
        radians = std::asin(Clamp(-n.y, -1.f, 1.f)) + Pi;
    return radians * RadiansToDegrees;
}

// Not wrapped: from straight down to +x is 0 - 270 = -270.
float AngleTo(Vector2 from, Vector2 to)
{
    return ToAngle(to) - ToAngle(from);
}

Vector2 Rotate(Vector2 v, float degrees)
{
    const float radians = degrees * DegreesToRadians;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

Vector2 AddScreenSpaceCm(Vector2 v, Vector2 cm)
{
    // Centimetres to inches to pixels: 5.08 cm at 100 dots per inch is 200.
    return v + cm / 2.54f * Screen::Dpi();
}

} // namespace Orvane::Vector2Extensions
