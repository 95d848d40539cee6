/*
 * Takes the planes of a view from its clip matrix and tests boxes against them.
 */
#include "platform/render/Frustum.h"

namespace Engine {

Frustum Frustum::FromMatrix(const Matrix4& m)
{
    // The matrix is indexed by column first, so a row is gathered across the four columns.
    const auto row = [&](int i) { return Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    Frustum frustum;
    // A point is inside when -w <= x <= w in clip space, and likewise for y and z. Written as w +
    // x >= 0 and w - x >= 0, each bound is a sum or difference of rows.
    frustum.planes = {row(3) + row(0), row(3) - row(0), row(3) + row(1),
                      row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    for (Vector4& plane : frustum.planes) {
        const float length = Length(Vector3(plane));
        if (length > 0)
            plane /= length;
    }
    return frustum;
}

bool Frustum::Intersects(const Bounds& bounds) const
{
    for (const Vector4& plane : planes) {
        const Vector3 normal(plane);
        // How far the box extends towards the inside of the plane; the box is out only if even
        // that corner lies behind.
        const float reach = Dot(glm::abs(normal), bounds.extents);
        if (Dot(normal, bounds.center) + plane.w + reach < 0)
            return false;
    }
    return true;
}

} // namespace Engine
