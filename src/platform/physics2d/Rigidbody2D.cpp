/*
 * Sums the forces added since the last fixed step, turns them and gravity into velocity, then
 * moves the object by that new velocity.
 */
#include "platform/physics2d/Rigidbody2D.h"

#include "platform/Time.h"
#include "platform/scene/GameObject.h"

namespace Engine {

namespace {

constexpr float Gravity = 9.81f;

} // namespace

Vector2 Rigidbody2D::Position() const
{
    return Vector2(GetTransform().Position());
}

void Rigidbody2D::FixedUpdate()
{
    const float step = Time::FixedDelta;
    // Without a positive mass forces do nothing, but gravity still pulls.
    const Vector2 acceleration = (mass > 0 ? _force / mass : Vector2(0)) + Vector2(0, -Gravity * gravityScale);
    _force = {};
    velocity += acceleration * step;
    Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + Vector3(velocity * step, 0));
}

} // namespace Engine
