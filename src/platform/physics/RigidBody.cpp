/*
 * Keeps a body's settings, velocities and gathered pushes, and passes them between callers and the
 * Bullet body. Mass, gravity, constraints and the kinematic switch are stored and then announced
 * to the world through Changed, while velocities go straight to Bullet as well. Forces and torques
 * only add to _push, which Sleep clears. Without a proxy, the stored values answer alone.
 */
#include "platform/physics/RigidBody.h"

#include "platform/Time.h"
#include "platform/physics/PhysicsWorld.h"

namespace Engine {

namespace {

// Null without a proxy, so callers fall back on the stored values.
btRigidBody* Rigid(RigidBody& body, Detail::BodyProxy* proxy)
{
    return proxy ? Global<PhysicsWorld>().RigidOf(body) : nullptr;
}

} // namespace

// The floor keeps the divisions by _mass in AddForce finite; zero, negative and NaN masses all
// become 1e-7.
void RigidBody::SetMass(float mass)
{
    _mass = mass > 1e-7f ? mass : 1e-7f;
    Changed();
}

void RigidBody::SetDrag(float drag)
{
    _drag = drag > 0 ? drag : 0;
}

void RigidBody::SetAngularDrag(float angularDrag)
{
    _angularDrag = angularDrag > 0 ? angularDrag : 0;
}

void RigidBody::SetUseGravity(bool useGravity)
{
    _useGravity = useGravity;
    Changed();
}

void RigidBody::SetKinematic(bool isKinematic)
{
    // Without this, setting a moving dynamic body to dynamic again would clear its stored
    // velocities.
    if (isKinematic == _isKinematic)
        return;
    _isKinematic = isKinematic;
    if (!isKinematic)
        _velocity = _angularVelocity = Vector3{0, 0, 0};
    Changed();
}

void RigidBody::SetConstraints(Freeze constraints)
{
    _constraints = constraints;
    Changed();
}

void RigidBody::Changed()
{
    if (_proxy)
        Global<PhysicsWorld>().ChangeBody(*this);
}

Vector3 RigidBody::Velocity() const
{
    if (_isKinematic || !_proxy)
        return _velocity;
    const btRigidBody* rigid = Rigid(const_cast<RigidBody&>(*this), _proxy);
    return rigid ? Detail::FromBullet(rigid->getLinearVelocity()) : _velocity;
}

void RigidBody::SetVelocity(Vector3 velocity)
{
    _velocity = velocity;
    if (btRigidBody* rigid = _isKinematic ? nullptr : Rigid(*this, _proxy)) {
        rigid->setLinearVelocity(Detail::ToBullet(velocity));
        // Bullet does not move a sleeping body, so the new velocity would have no effect on one
        // without this.
        rigid->activate(true);
    }
}

Vector3 RigidBody::AngularVelocity() const
{
    if (_isKinematic || !_proxy)
        return _angularVelocity;
    const btRigidBody* rigid = Rigid(const_cast<RigidBody&>(*this), _proxy);
    return rigid ? Detail::FromBullet(rigid->getAngularVelocity()) : _angularVelocity;
}

void RigidBody::SetAngularVelocity(Vector3 angularVelocity)
{
    // Scales the whole vector, which keeps the axis of the spin: (0, 14, 0) becomes (0, 7, 0).
    const float speed = Length(angularVelocity);
    if (speed > MaxAngularSpeed)
        angularVelocity *= MaxAngularSpeed / speed;
    _angularVelocity = angularVelocity;
    if (btRigidBody* rigid = _isKinematic ? nullptr : Rigid(*this, _proxy)) {
        rigid->setAngularVelocity(Detail::ToBullet(angularVelocity));
        rigid->activate(true);
    }
}

Vector3 RigidBody::Position() const
{
    return GetTransform().Position();
}

void RigidBody::SetPosition(Vector3 position)
{
    GetTransform().SetPosition(position);
}

Quaternion RigidBody::Rotation() const
{
    return GetTransform().Rotation();
}

void RigidBody::SetRotation(Quaternion rotation)
{
    GetTransform().SetRotation(rotation);
}

Vector3 RigidBody::WorldCenterOfMass() const
{
    // A body enabled in this frame learns its colliders first.
    const bool isBuilt = Rigid(const_cast<RigidBody&>(*this), _proxy) != nullptr;
    const Vector3 offset = isBuilt ? _proxy->centerOfMass : Vector3{0, 0, 0};
    return Position() + Rotation() * offset;
}

// Calls add up until the push is used. The mass counts as it is at the call, so a later SetMass
// leaves gathered pushes alone.
void RigidBody::AddForce(Vector3 force, ForceMode mode)
{
    switch (mode) {
    // With a fixed step of 0.02 seconds, 1000 on a mass of 4 adds 5 units a second.
    case ForceMode::Force: _push.velocity += force * (Time::FixedDelta / _mass); break;
    case ForceMode::Acceleration: _push.velocity += force * Time::FixedDelta; break;
    case ForceMode::Impulse: _push.velocity += force / _mass; break;
    case ForceMode::VelocityChange: _push.velocity += force; break;
    }
}

// Unlike a force, a torque is not divided here: turning it into spin takes the inertia, so it is
// gathered apart from plain changes of spin.
void RigidBody::AddTorque(Vector3 torque, ForceMode mode)
{
    switch (mode) {
    case ForceMode::Force: _push.torqueImpulse += torque * Time::FixedDelta; break;
    case ForceMode::Acceleration: _push.angularVelocity += torque * Time::FixedDelta; break;
    case ForceMode::Impulse: _push.torqueImpulse += torque; break;
    case ForceMode::VelocityChange: _push.angularVelocity += torque; break;
    }
}

void RigidBody::AddExplosionForce(float force, Vector3 position, float radius, ForceMode mode)
{
    const Vector3 offset = WorldCenterOfMass() - position;
    const float distance = Length(offset);
    if (radius > 0 && distance >= radius)
        return;
    // With a radius of 10 and a distance of 4, 0.6 of the force remains. A radius of 0 must skip
    // the division.
    const float share = radius > 0 ? 1 - distance / radius : 1;
    // A body at the very centre has no way out but up.
    const Vector3 away = distance > 1e-5f ? offset / distance : Up;
    AddForce(away * (force * share), mode);
}

bool RigidBody::IsSleeping() const
{
    const btRigidBody* rigid = _isKinematic ? nullptr : Rigid(const_cast<RigidBody&>(*this), _proxy);
    return rigid && rigid->getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::Sleep()
{
    if (btRigidBody* rigid = _isKinematic ? nullptr : Rigid(*this, _proxy)) {
        rigid->setLinearVelocity(btVector3(0, 0, 0));
        rigid->setAngularVelocity(btVector3(0, 0, 0));
        rigid->setActivationState(ISLAND_SLEEPING);
    }
    // Done even without a Bullet body, so that a push gathered earlier does not outlast the call.
    _push = {};
}

void RigidBody::WakeUp()
{
    if (btRigidBody* rigid = _isKinematic ? nullptr : Rigid(*this, _proxy))
        rigid->activate(true);
}

void RigidBody::OnEnable()
{
    Global<PhysicsWorld>().Add(*this);
}

void RigidBody::OnDisable()
{
    if (PhysicsWorld* world = FindGlobal<PhysicsWorld>())
        world->Remove(*this);
}

// A new parent can change which colliders belong to which body; Restructure only marks that stale,
// for a later sync to work out.
void RigidBody::OnParentChanged()
{
    if (PhysicsWorld* world = FindGlobal<PhysicsWorld>())
        world->Restructure();
}

} // namespace Engine
