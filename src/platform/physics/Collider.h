#pragma once

#include "platform/math/Bounds.h"
#include "platform/physics/ColliderShape.h"
#include "platform/scene/Component.h"

namespace Engine {

class RigidBody;

namespace Detail {
struct ColliderProxy;
}

/// A solid or a trigger zone. It moves with the nearest enabled `RigidBody` on its object or above it; without one
/// it is static and follows its transform.
class Collider : public Component {
public:
    /// A trigger reports what enters and leaves it, and stops nothing.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    Vector3 Center() const { return _shape.center; }
    void SetCenter(Vector3 center);

    /// The body this collider moves with, or none when it is static.
    Ref<RigidBody> AttachedRigidBody() const;

    /// The box along the world axes around the collider as its transform places it now.
    Bounds GetBounds() const;

    /// Whether a point in world space lies inside the collider or on its surface.
    bool Contains(Vector3 point) const;

    const ColliderShape& Shape() const { return _shape; }

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

protected:
    explicit Collider(ColliderShape shape) : _shape(shape) {}

    void ChangeShape(const ColliderShape& shape);

private:
    friend class PhysicsWorld;

    ColliderShape _shape;
    bool _isTrigger = false;
    Detail::ColliderProxy* _proxy = nullptr;
};

} // namespace Engine
