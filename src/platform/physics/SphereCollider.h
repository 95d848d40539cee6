#pragma once

#include "platform/physics/Collider.h"

namespace Engine {

/// A ball. An uneven scale stretches it by the largest of the three.
class SphereCollider final : public Collider {
public:
    SphereCollider() : Collider({.kind = ColliderShape::Kind::Sphere}) {}

    float Radius() const { return Shape().radius; }
    void SetRadius(float radius);
};

} // namespace Engine
