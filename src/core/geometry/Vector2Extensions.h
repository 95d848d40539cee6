#pragma once

/// Swizzles, angles and turns of 2D vectors.

#include "framework/Orvane.h"

namespace Orvane::Vector2Extensions {

Vector3 xy0(Vector2 v);
Vector3 x0y(Vector2 v);
Vector2 Abs(Vector2 v);

/// Degrees counter-clockwise from +x, above -90 up to 270: straight down is 270.
float ToAngle(Vector2 v);
/// `ToAngle` of `to` less that of `from`.
float AngleTo(Vector2 from, Vector2 to);
/// Turned counter-clockwise.
Vector2 Rotate(Vector2 v, float degrees);
/// Moved by centimetres on the screen, in pixels at its density.
Vector2 AddScreenSpaceCm(Vector2 v, Vector2 cm);

} // namespace Orvane::Vector2Extensions
