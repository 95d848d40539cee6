#pragma once

#include "platform/physics/Collider.h"

namespace Engine {

/// A cylinder with round ends along one of its object's axes: the shape of a limb or a body.
class CapsuleCollider final : public Collider {
public:
    enum Axis { X = 0, Y = 1, Z = 2 };

    CapsuleCollider() : Collider({.kind = ColliderShape::Kind::Capsule}) {}

    float Radius() const { return Shape().radius; }
    void SetRadius(float radius);
    /// End to end; a height below the diameter gives a ball.
    float Height() const { return Shape().height; }
    void SetHeight(float height);
    Axis Direction() const { return Axis(Shape().direction); }
    void SetDirection(Axis direction);
};

} // namespace Engine
