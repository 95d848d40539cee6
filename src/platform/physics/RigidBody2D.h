#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace Engine {

/// A body in the plane of x and y that falls and takes pushes, and meets nothing.
class RigidBody2D final : public Component {
public:
    enum class Mode { Force, Impulse };

    static constexpr Phase StepPhase = Phase::Physics;

    float Mass() const { return _mass; }
    void SetMass(float mass);
    /// The share of the world's gravity that pulls the body.
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale) { _gravityScale = scale; }

    /// The object's x and y.
    Vector2 Position() const;
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }

    /// A force acts for one fixed step; an impulse is a blow. Either way it weighs the mass.
    void AddForce(Vector2 force, Mode mode = Mode::Force);

    void Step() override;

private:
    float _mass = 1;
    float _gravityScale = 1;
    Vector2 _velocity{0, 0};
    Vector2 _push{0, 0};
};

} // namespace Engine
