#include "core/geometry/AngleExtensions.h"

#include <cmath>

namespace Orvane::FloatExtensions {

// The remainder is what adding or taking away whole turns one at a time would reach, without the walk.

float ToAngle180(float angle)
{
    if (angle >= -180 && angle <= 180)
        return angle;
    float turned = std::fmod(angle, 360.f);
    if (turned > 180)
        turned -= 360;
    else if (turned < -180)
        turned += 360;
    return turned;
}

float ToAngle360(float angle)
{
    if (angle >= 0 && angle <= 360)
        return angle;
    float turned = std::fmod(angle, 360.f);
    if (angle > 360 && turned == 0)
        return 360;
    if (turned < 0)
        turned += 360;
    return turned;
}

bool IsClockwise(float angle1, float angle2)
{
    return ToAngle180(angle2 - angle1) > 0;
}

Vector2 DegreeToDirection(float degrees)
{
    const float radians = degrees * DegreesToRadians;
    return {std::cos(radians), std::sin(radians)};
}

} // namespace Orvane::FloatExtensions
