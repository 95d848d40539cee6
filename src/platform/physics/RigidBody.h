#pragma once

#include "platform/math/Rotation.h"
#include "platform/scene/Component.h"

namespace Engine {

namespace Detail {
struct BodyProxy;
}

/// How `AddForce` and `AddTorque` read their amount. Whatever the mode, the push lands at the next fixed step.
enum class ForceMode {
    Force,          ///< Acts for one fixed step and weighs the mass: 1000 on a mass of 1 gives 20 units a second.
    Acceleration,   ///< Acts for one fixed step, whatever the mass.
    Impulse,        ///< A blow that weighs the mass.
    VelocityChange, ///< Added to the velocity as it stands.
};

/// Axes along or about which a body may not move, in world space.
enum class Freeze : unsigned {
    None = 0,
    PositionX = 1 << 0,
    PositionY = 1 << 1,
    PositionZ = 1 << 2,
    RotationX = 1 << 3,
    RotationY = 1 << 4,
    RotationZ = 1 << 5,
    Position = PositionX | PositionY | PositionZ,
    Rotation = RotationX | RotationY | RotationZ,
};

constexpr Freeze operator|(Freeze a, Freeze b)
{
    return Freeze(unsigned(a) | unsigned(b));
}

constexpr bool Has(Freeze set, Freeze axes)
{
    return (unsigned(set) & unsigned(axes)) == unsigned(axes);
}

/// Puts its object, and the colliders on it and below it, under the physics. A dynamic body is moved by the
/// simulation, which writes its pose back after every fixed step; a kinematic one follows its transform and pushes
/// what it meets.
class RigidBody final : public Component {
public:
    /// Bodies spin no faster than this, in radians a second.
    static constexpr float MaxAngularSpeed = 7;

    float Mass() const { return _mass; }
    /// Kept above zero.
    void SetMass(float mass);
    /// The share of the velocity lost per second, as `1 / (1 + drag × seconds)`.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float angularDrag);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    bool IsKinematic() const { return _isKinematic; }
    /// Turning dynamic starts the body at rest.
    void SetKinematic(bool isKinematic);
    Freeze Constraints() const { return _constraints; }
    void SetConstraints(Freeze constraints);

    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    /// Radians a second about each world axis.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 angularVelocity);

    /// The object's place; setting it moves the object, and the body with it, at once.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    /// Where the mass of its colliders is centred, in world space.
    Vector3 WorldCenterOfMass() const;

    /// A kinematic body ignores these, as does one that turns kinematic before the next fixed step.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    /// Pushes the body away from `position` with `force` at the centre, falling off linearly to nothing at
    /// `radius`. A radius of 0 reaches everywhere with the whole force.
    void AddExplosionForce(float force, Vector3 position, float radius, ForceMode mode = ForceMode::Force);

    /// A sleeping body costs nothing until something wakes it: a push, a touch or a move of its transform.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    friend class PhysicsWorld;

    struct Push {
        Vector3 velocity{0, 0, 0};        ///< A change of velocity.
        Vector3 torqueImpulse{0, 0, 0};   ///< Turned into spin through the inertia.
        Vector3 angularVelocity{0, 0, 0}; ///< A change of spin.
    };

    void Changed();

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    Freeze _constraints = Freeze::None;
    Vector3 _velocity{0, 0, 0};
    Vector3 _angularVelocity{0, 0, 0};
    Push _push;
    Detail::BodyProxy* _proxy = nullptr;
};

} // namespace Engine
