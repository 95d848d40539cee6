#pragma once

#include "platform/math/Bounds.h"

#include <array>

namespace Engine {

/// The six planes around what a camera sees, each pointing inward.
struct Frustum {
    /// From a matrix that takes world points to clip space, with depth from -w to w.
    static Frustum FromMatrix(const Matrix4& worldToClip);

    /// True when the box is inside or crosses a plane; a box that is only near a corner may pass too.
    bool Intersects(const Bounds& bounds) const;

    std::array<Vector4, 6> planes{}; ///< Left, right, bottom, top, near, far: (normal, distance).
};

} // namespace Engine
