#pragma once

/// A body that moves its object in the plane of x and y under forces and gravity, one fixed step at a time.

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace Engine {

class Rigidbody2D final : public Component {
public:
    float mass = 1;
    /// Of 9.81 downward.
    float gravityScale = 1;
    Vector2 velocity{};

    /// Acts for the next fixed step, as every force applied once does.
    void AddForce(Vector2 force) { _force += force; }
    Vector2 Position() const;

    void FixedUpdate() override;

private:
    Vector2 _force{};
};

} // namespace Engine
