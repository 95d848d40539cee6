/*
 * Moves an object in x and y without Bullet: pushes gather in _push until Step turns them and
 * gravity into velocity, and velocity into movement.
 */
#include "platform/physics/RigidBody2D.h"

#include "platform/Physics.h"
#include "platform/Time.h"

namespace Engine {

void RigidBody2D::SetMass(float mass)
{
    _mass = mass > 1e-7f ? mass : 1e-7f;
}

Vector2 RigidBody2D::Position() const
{
    return Vector2(GetTransform().Position());
}

void RigidBody2D::AddForce(Vector2 force, Mode mode)
{
    _push += mode == Mode::Force ? force * (Time::FixedDelta / _mass) : force / _mass;
}

void RigidBody2D::Step()
{
    // The velocity changes first, so this step already moves at the new speed.
    _velocity += _push + Vector2(Physics::Gravity) * (_gravityScale * Time::FixedDelta);
    _push = {0, 0};
    Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + Vector3(_velocity * Time::FixedDelta, 0));
}

} // namespace Engine
