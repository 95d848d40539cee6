#pragma once

#include "platform/math/Vector.h"

namespace Engine {

/// The solid that a collider stands for, in its object's own units, before the object's scale.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1}; ///< A box's.
    float radius = 0.5f;   ///< A sphere's or a capsule's.
    float height = 2;      ///< A capsule's, end to end, caps included.
    int direction = 1;     ///< The axis a capsule lies along: 0 x, 1 y, 2 z.

    bool operator==(const ColliderShape&) const = default;
};

} // namespace Engine
