#pragma once

/// Switches a character's body from animation to physics and throws it. While the character is animated its limbs'
/// bodies are kinematic and follow the bones; once the ragdoll takes over they are dynamic, and the animator is off.

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Engine {
class Animator;
class Collider;
class RigidBody;
} // namespace Engine

namespace Orvane {

class RagdollDeath final : public Engine::Component {
public:
    Engine::Ref<Engine::RigidBody> headRb;
    /// The character's main collider, which gives way to the limbs'.
    Engine::Ref<Engine::Collider> _collider;

    void Start() override;

    void ActivateRagdoll();
    /// Dynamic limbs when `bind`, kinematic ones otherwise.
    void ToggleRagdoll(bool bind);
    /// Every limb is pushed along `dir` by a share drawn between `forceAmount` and half as much again; the head also
    /// by 1.75 times `forceAmount`.
    void ForceToRagdoll(Engine::Vector3 dir, float forceAmount);
    void ForceToHead(Engine::Vector3 dir, float force);
    void TorqueToRagdoll(Engine::Vector3 dir, float torqueAmount);

    const std::vector<Engine::Ref<Engine::RigidBody>>& RagdollRigidbodies();

private:
    void FindParts();

    std::vector<Engine::Ref<Engine::RigidBody>> _ragdollRigidbodies;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::RigidBody> _rb;
    bool _hasParts = false;
};

} // namespace Orvane
