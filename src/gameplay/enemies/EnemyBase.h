#pragma once

/// An enemy on the track: a fixed value, `health`, shown on its own level bar. A player whose level is at least that
/// strikes it down and gains its health; a weaker one is struck by the enemy's own ray and knocked down.

#include "gameplay/Layers.h"
#include "gameplay/upgrades/IUpgradable.h"
#include "platform/animation/Animator.h"
#include "platform/math/Vector.h"
#include "platform/scene/GameObject.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Collider;
class ParticleSystem;
class RigidBody;
class SplineFollower;
struct RaycastHit;
} // namespace Engine

namespace Orvane {

class AnimationEventBase;
class CharacterBase;
class CharacterUpgrade;
class EnemyRadar;
class EnemySettings;
class EnemyStateBase;
class FinishPlatform;
class GameManager;
class PlayerDeath;
class ProgressBarBase;
class RagdollDeath;

class EnemyBase : public Engine::Component, public IUpgradable {
public:
    Engine::Ref<Engine::RigidBody> pitchforkRb;
    int health = 1;
    float rayLenght = 5;
    Engine::LayerMask rayLayer = Engine::MaskOf(Layers::Player);
    Engine::Ref<Engine::ParticleSystem> dashParticle;
    Engine::Ref<Engine::Transform> skinTrans;
    bool isKing = false;
    std::vector<std::shared_ptr<EnemyStateBase>> states;
    std::shared_ptr<EnemyStateBase> initialState;
    std::shared_ptr<EnemySettings> enemySettings;
    Engine::Ref<EnemyRadar> enemyRadar;
    Engine::Ref<CharacterBase> characterBase;
    bool IsAlive = true;
    bool isAttacking = false;
    Engine::Ref<PlayerDeath> playerDeath;

    const int Run = Engine::Animator::StringToHash("Run");
    const int Idle = Engine::Animator::StringToHash("Idle");
    const int Attack = Engine::Animator::StringToHash("Attack");

    int ImpactValue() const { return health; }
    std::vector<std::shared_ptr<EnemyStateBase>>& StateBases() { return _stateBases; }
    const std::shared_ptr<EnemyStateBase>& CurrentState() const { return _currentState; }
    void SetCurrentState(std::shared_ptr<EnemyStateBase> state) { _currentState = std::move(state); }
    const std::shared_ptr<Orvane::EnemySettings>& GetEnemySettings() const { return enemySettings; }
    const Engine::Ref<Orvane::EnemyRadar>& GetEnemyRadar() const { return enemyRadar; }

    Engine::Ref<RagdollDeath> ragdollDeath();
    Engine::Ref<CharacterUpgrade> characterUpgrade();
    Engine::Ref<ProgressBarBase> progressBarBase();
    Engine::Ref<AnimationEventBase> animationEventBase();
    Engine::Ref<Engine::Collider> collider();
    Engine::Ref<Engine::Animator> Animator();
    Engine::Ref<Engine::SplineFollower> SplineFollower();

    void OnUpgrade(int /*iUpgrade*/) override {}
    /// Finds the player's death component, and makes the enemy's own copies of its states.
    void Start() override;
    virtual void Init(GameManager& gameManager) = 0;
    /// The player's attack clip has reached its hit frame; `sign` is the side of the attack, -1, 0 or +1.
    virtual void Death(float sign) = 0;

    /// Enters the enemy's first copy of the state's class. Nothing happens when it has none, or when that is current.
    void ChangeState(const EnemyStateBase& targetState);

    void AttackAnim();
    void RunAnimStart();
    void IdleAnimStart();
    /// Where a blow from this side throws the body.
    static Engine::Vector3 GetDir(float sign);
    void PlayDashParticle(float sign);

    /// The middle of the body's front face, at half its height.
    Engine::Vector3 GetRaycastPoint();
    /// The enemy's attack ray.
    std::optional<Engine::RaycastHit> DirectionControl();

protected:
    /// The wiring that the enemy and the boss share: the upgrade's owner, the bar and the look for the health.
    void InitLook();
    /// The attack test: whether a player below the enemy's health stands on the ground in its ray.
    bool CanAttack();
    /// The player the ray meets now, if any.
    Engine::Ref<CharacterBase> CharacterInRay();
    /// Marks the enemy dead and hides its bar, the first time only: an enemy dies, and gives its health, once.
    bool BeginDeath();

private:
    std::vector<std::shared_ptr<EnemyStateBase>> _stateBases;
    std::shared_ptr<EnemyStateBase> _currentState;
    Engine::Ref<RagdollDeath> _ragdollDeath;
    Engine::Ref<CharacterUpgrade> _characterUpgrade;
    Engine::Ref<ProgressBarBase> _progressBarBase;
    Engine::Ref<AnimationEventBase> _animationEventBase;
    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::SplineFollower> _splineFollower;
    bool _hasDied = false;
};

} // namespace Orvane
