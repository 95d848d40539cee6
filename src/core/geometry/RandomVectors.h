#pragma once

/// Random directions from the game's generator: each component drawn from -1 to 1 in the order x, y, z, w, then
/// normalised. A draw of nothing stays nothing.

#include "framework/Orvane.h"

namespace Orvane {

Vector2 RandomVector2();
Vector3 RandomVector3();
Vector4 RandomVector4();

} // namespace Orvane
