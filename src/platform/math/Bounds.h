#pragma once

#include "platform/math/Vector.h"

namespace Engine {

/// A box along the axes.
struct Bounds {
    Vector3 center = Zero;
    Vector3 extents = Zero; ///< Half the size.

    static Bounds FromCorners(Vector3 min, Vector3 max) { return {(min + max) / 2.f, (max - min) / 2.f}; }

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.f; }

    void Enclose(Vector3 point) { Enclose(Bounds{point}); }
    void Enclose(const Bounds& o) { *this = FromCorners(glm::min(Min(), o.Min()), glm::max(Max(), o.Max())); }

    /// The bounds around this box once `matrix` has moved it.
    Bounds Transformed(const Matrix4& matrix) const
    {
        const Vector4 reach =
            glm::abs(matrix[0]) * extents.x + glm::abs(matrix[1]) * extents.y + glm::abs(matrix[2]) * extents.z;
        return {TransformPoint(matrix, center), Vector3(reach)};
    }
};

} // namespace Engine
