/*
 * Answers where a collider is and what it covers, and tells the physics world when it changes.
 * Setters store the new value and, while the collider has a proxy in the world, ask the world to
 * take it up; without one the stored shape waits until the collider is enabled. Bounds and
 * containment are worked out from the transform as it stands, not from the simulation.
 */
#include "platform/physics/Collider.h"

#include "platform/math/Scalar.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PlacedShape.h"

#include <algorithm>

namespace Engine {

namespace {

Vector3 AxisVector(int axis)
{
    Vector3 v{0, 0, 0};
    v[axis] = 1;
    return v;
}

// Null once the world is gone, which teardown can meet, so callers test it.
PhysicsWorld* World()
{
    return FindGlobal<PhysicsWorld>();
}

} // namespace

void Collider::SetTrigger(bool isTrigger)
{
    _isTrigger = isTrigger;
    if (_proxy)
        Global<PhysicsWorld>().ChangeShape(*this);
}

void Collider::SetCenter(Vector3 center)
{
    ColliderShape shape = _shape;
    shape.center = center;
    ChangeShape(shape);
}

void Collider::ChangeShape(const ColliderShape& shape)
{
    _shape = shape;
    if (_proxy)
        Global<PhysicsWorld>().ChangeShape(*this);
}

// Walks from the collider's own object up through its parents; the first enabled body on the
// nearest object wins.
Ref<RigidBody> Collider::AttachedRigidBody() const
{
    for (const Transform* node = &GetTransform(); node; node = node->Parent()) {
        RigidBody* found = nullptr;
        node->GetGameObject().ForEachComponent<RigidBody>([&](RigidBody& body) {
            if (!found && body.IsActiveAndEnabled())
                found = &body;
        });
        if (found)
            return found;
    }
    return {};
}

Bounds Collider::GetBounds() const
{
    const Detail::PlacedShape placed = Detail::Place(*this);
    switch (_shape.kind) {
    case ColliderShape::Kind::Box:
        return Bounds{_shape.center, glm::abs(_shape.size) / 2.f}.Transformed(GetTransform().LocalToWorld());
    case ColliderShape::Kind::Sphere: return {placed.center, Vector3(placed.radius)};
    case ColliderShape::Kind::Capsule: {
        // A capsule is a segment grown by its radius. With a half segment of 1 along world x and a
        // radius of 0.5 the extents are (1.5, 0.5, 0.5).
        const Vector3 reach = glm::abs(placed.rotation * AxisVector(placed.axis)) * placed.halfSegment;
        return {placed.center, reach + Vector3(placed.radius)};
    }
    }
    return {};
}

bool Collider::Contains(Vector3 point) const
{
    const Detail::PlacedShape placed = Detail::Place(*this);
    // Undoes position and rotation but not scale, since the placed sizes already carry it.
    const Vector3 local = Inverse(placed.rotation) * (point - placed.center);
    // A little slack, so that a point on the surface counts as inside despite rounding.
    constexpr float slack = 1e-4f;
    switch (_shape.kind) {
    case ColliderShape::Kind::Box:
        return glm::all(glm::lessThanEqual(glm::abs(local), placed.halfExtents + Vector3(slack)));
    case ColliderShape::Kind::Sphere: return Length(local) <= placed.radius + slack;
    case ColliderShape::Kind::Capsule: {
        Vector3 nearest{0, 0, 0};
        // The point of the capsule's inner segment closest to `local`; the distance to it decides
        // both the shaft and the round ends.
        nearest[placed.axis] = Clamp(local[placed.axis], -placed.halfSegment, placed.halfSegment);
        return Distance(local, nearest) <= placed.radius + slack;
    }
    }
    return false;
}

void Collider::OnEnable()
{
    Global<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable()
{
    if (PhysicsWorld* world = World())
        world->Remove(*this);
}

void Collider::OnParentChanged()
{
    if (PhysicsWorld* world = World())
        world->Restructure();
}

} // namespace Engine
