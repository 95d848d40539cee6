#pragma once

#include "platform/physics/Collider.h"

namespace Engine {

/// A box along its object's axes.
class BoxCollider final : public Collider {
public:
    BoxCollider() : Collider({.kind = ColliderShape::Kind::Box}) {}

    Vector3 Size() const { return Shape().size; }
    void SetSize(Vector3 size);
};

} // namespace Engine
