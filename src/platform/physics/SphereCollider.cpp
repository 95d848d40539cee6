/*
 * Changes the radius on a copy of the shape, which ChangeShape then takes.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/math/Scalar.h"

namespace Engine {

void SphereCollider::SetRadius(float radius)
{
    ColliderShape shape = Shape();
    shape.radius = radius;
    ChangeShape(shape);
}

} // namespace Engine
