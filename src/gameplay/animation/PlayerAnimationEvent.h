#pragma once

/// The player body's clip events: the hit frame of an attack (through the base), the spark of a forward attack, and
/// the fall, the check of life and the getting up of a push.

#include "gameplay/animation/AnimationEventBase.h"

namespace Engine {
class ParticleSystem;
}

namespace Orvane {

class PlayerDeath;

class PlayerAnimationEvent final : public AnimationEventBase {
public:
    Engine::Ref<Engine::ParticleSystem> forwardAttackParticle;
    /// How far a push throws the player back, in world units along z.
    float fallDistance = 9;

    void OnFallTriggered();
    void OnGetUpTriggered();
    void IsPlayerAliveControl();
    void OnForwardAttackTriggered();

    bool OnAnimationEvent(std::string_view functionName) override;

private:
    Engine::Ref<PlayerDeath> playerDeath();

    Engine::Ref<PlayerDeath> _playerDeath;
};

/// Marks the part of the player's body that strikes.
class PlayerAttack final : public Engine::Component {};

} // namespace Orvane
