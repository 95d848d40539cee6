#pragma once

/// Everything that can happen to the player's body: the push, which knocks the player back and down to level 1
/// before it gets up and runs on, and the four deaths, each with its fall, its camera and its delay before the level
/// is failed. A player dies once.

#include "platform/Tasks.h"
#include "platform/Tween.h"
#include "platform/scene/Component.h"

namespace Engine {
class Collider;
class Joint;
class ParticleSystem;
class SplineFollower;
} // namespace Engine

namespace Orvane {

class CameraFollower;
class CharacterUpgrade;
class Player;
class PlayerAnimation;
class RagdollDeath;

class PlayerDeath final : public Engine::Component {
public:
    /// False from the push until the get-up.
    bool isPlayerOnGround = true;
    Engine::Ref<Engine::ParticleSystem> featherParticle;
    Engine::Ref<Engine::ParticleSystem> featherRateParticle;

    /// An enemy's blow or a pitchfork: the player goes down. Nothing happens to a player who is dead or already down;
    /// a strike of the player's that has not landed yet lands first.
    void PrepPush();
    /// The push clip's events.
    void OnEnemyPush();
    void OnGetUp(float additionalDistance);
    void IsPlayerAliveControl();

    void OnCrackDeath(Engine::Vector3 center, Engine::Ref<Engine::Transform> flameTrans);
    void OnSawDeath(Engine::Vector3 sawPos);
    void OnRollerDeath(Engine::Ref<Engine::Joint> fixedJoint);
    /// The common end of every death: the camera turns to the death camera after `duration` seconds and the level
    /// fails after `failScreenDelay`, both of unscaled time.
    void OnDead(float duration, float failScreenDelay);

    /// Whether one of the deaths has begun.
    bool HasDied() const { return _hasDied; }

    Engine::Ref<Orvane::Player> player();
    Engine::SplineFollower& splineFollower();
    Engine::Ref<Orvane::PlayerAnimation> playerAnimation();
    Engine::Ref<Orvane::CharacterUpgrade> characterUpgrade();
    Engine::Ref<Engine::Collider> collider();
    Engine::Ref<Orvane::RagdollDeath> ragdollDeath();
    Engine::Ref<Orvane::CameraFollower> cameraFollower();

private:
    /// Whether a death may begin now; the one that may also marks it begun.
    bool BeginDeath();
    void OnFinishPushDeath();
    Engine::Task RollerCatch(Engine::Ref<Engine::Joint> fixedJoint);
    Engine::Tween ShakeCam(float strength, float duration);

    Engine::Ref<Orvane::Player> _player;
    Engine::Ref<Engine::SplineFollower> _splineFollower;
    Engine::Ref<Orvane::PlayerAnimation> _playerAnimation;
    Engine::Ref<Orvane::CharacterUpgrade> _characterUpgrade;
    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<Orvane::RagdollDeath> _ragdollDeath;
    Engine::Ref<Orvane::CameraFollower> _cameraFollower;
    bool _hasDied = false;
};

} // namespace Orvane
