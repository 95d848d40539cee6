/*
 * Changes one measure of a capsule at a time by passing an edited copy of its shape to the base
 * class.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/math/Scalar.h"

namespace Engine {

void CapsuleCollider::SetRadius(float radius)
{
    ColliderShape shape = Shape();
    shape.radius = radius;
    ChangeShape(shape);
}

void CapsuleCollider::SetHeight(float height)
{
    ColliderShape shape = Shape();
    shape.height = height;
    ChangeShape(shape);
}

void CapsuleCollider::SetDirection(Axis direction)
{
    ColliderShape shape = Shape();
    // Keeps a value cast from outside the enum usable as an axis index: 5 becomes 2.
    shape.direction = Clamp(int(direction), 0, 2);
    ChangeShape(shape);
}

} // namespace Engine
