#pragma once

/// Angle arithmetic on plain numbers, in degrees: the angle half of the float helpers.

#include "framework/Orvane.h"

namespace Orvane::FloatExtensions {

/// Into -180 to 180 by whole turns; -180 and 180 both stay. Any finite angle, however large, takes one step; one
/// that is not finite has no direction and gives not-a-number.
float ToAngle180(float angle);
/// Into 0 to 360 the same way; 0 and 360 both stay.
float ToAngle360(float angle);
/// Whether the turn from `angle1` to `angle2`, the shorter way, is positive.
bool IsClockwise(float angle1, float angle2);
/// (cos, sin).
Vector2 DegreeToDirection(float degrees);

} // namespace Orvane::FloatExtensions
