#pragma once

#include "platform/math/Vector.h"

namespace Engine {

/// A half line with a unit direction.
struct Ray {
    Ray(Vector3 from, Vector3 toward) : origin(from), direction(Normalized(toward)) {}

    Vector3 PointAt(float distance) const { return origin + direction * distance; }

    Vector3 origin;
    Vector3 direction;
};

} // namespace Engine
