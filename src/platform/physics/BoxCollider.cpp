/*
 * Resizes a box by handing a changed copy of its shape to the base class.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/math/Scalar.h"

namespace Engine {

void BoxCollider::SetSize(Vector3 size)
{
    ColliderShape shape = Shape();
    shape.size = size;
    ChangeShape(shape);
}

} // namespace Engine
