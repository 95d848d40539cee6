#pragma once

/// What the track objects, level bars, upgrades, gates and columns call on the runner, its states, the player, its
/// deaths, the boss and the game manager: declared here, as small as those calls need, until each lands in its own
/// place. Each declaration keeps the name and the behaviour that its callers rely on.

#include "core/registry/BaseService.h"
#include "gameplay/objects/ITriggerable.h"
#include "gameplay/upgrades/IUpgradable.h"
#include "platform/Assets.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Tween.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class Collider;
class FixedJoint;
class SplineFollower;
} // namespace Engine

namespace Orvane {

class CharacterBase;
class CharacterUpgrade;
class DegreeOfDifficultForGate;
class GameManager;
class PlayerDeath;
class ProgressBarBase;

/// How a runner moves. Each character works on its own copy.
class CharacterSettings final : public Engine::Cloneable<CharacterSettings> {
public:
    float HorizontalSpeed() const { return horizontalSpeed; }
    Engine::Vector2 LimitedMotionRotationY() const { return limitedMotionRotationY; }
    bool RotateActive() const { return rotateActive; }

    float horizontalSpeed = 0;
    Engine::Vector2 limitedMotionRotationY{0, 0}; ///< Min, max, in degrees.
    bool rotateActive = false;
};

/// A state of a runner's movement. States are assets, and each character runs its own copies.
class CharacterStateBase : public Engine::Asset {
public:
    /// Binds the state to the character that enters it.
    void SetCharacter(CharacterBase& character);

    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnFingerUpdate(const Engine::Finger& /*finger*/) {}
    virtual void StateUpdate() = 0;
    virtual void StateLateUpdate() = 0;

protected:
    Engine::Ref<CharacterBase> characterBase;
    Engine::Ref<Engine::SplineFollower> splineFollower;
    std::shared_ptr<CharacterSettings> characterSettings;
    Engine::Ref<GameManager> gameManager;
};

/// The runner: a spline follower carries it along its track.
class CharacterBase : public Engine::Component, public IUpgradable {
public:
    std::vector<std::shared_ptr<CharacterStateBase>> states;
    Engine::Ref<Engine::Transform> forcePoint;
    /// False once the runner is on the finish platform.
    bool canMove = true;

    const std::shared_ptr<CharacterSettings>& GetCharacterSettings() const { return _characterSettings; }
    void SetCharacterSettings(std::shared_ptr<CharacterSettings> settings) { _characterSettings = std::move(settings); }
    const std::shared_ptr<CharacterStateBase>& CurrentState() const { return _currentState; }

    Engine::SplineFollower& SplineFollower();

    /// The target sideways offset, kept within the character's limits.
    float CurrentHorizontalValue() const { return _currentHorizontalValue; }
    void SetCurrentHorizontalValue(float value);
    Engine::Vector2 LimitedMotionPositionX() const { return _limitedMotionPositionX; }
    void SetLimitedMotionPositionX(Engine::Vector2 limits) { _limitedMotionPositionX = limits; }

    Engine::Ref<ProgressBarBase> progressBarBase();
    Engine::Ref<PlayerDeath> playerDeath();
    Engine::Ref<CharacterUpgrade> characterUpgrade();

    bool IsAlive() const { return _isAlive; }
    void SetIsAlive(bool isAlive) { _isAlive = isAlive; }

    void OnUpgrade(int iUpgrade) override { lastUpgrade = iUpgrade; }
    virtual void InitAnimationEvent(std::function<void()> action, int attackType) = 0;
    virtual Engine::Tween ShakeCam(float strength, float duration) = 0;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    void SetSplineFollowSpeed(float followSpeed, bool forceThisValue = false, float accelerationTime = 1,
                              Engine::Ease accelerationEase = Engine::Ease::Linear);
    virtual void SetProgressBar(int impactValue, float duration);

    /// Enters the character's first copy of the state's class, or the copy named so; nothing happens when there is
    /// none, or when it is current already.
    void ChangeState(const CharacterStateBase& targetState);
    void ChangeState(std::string_view targetStateName);
    void OnFingerUpdate(const Engine::Finger& finger);

    Engine::Vector3 GetForcePoint() const;

    int lastUpgrade = -1;

private:
    void Enter(const std::shared_ptr<CharacterStateBase>& state);

    std::vector<std::shared_ptr<CharacterStateBase>> _stateBases;
    std::shared_ptr<CharacterSettings> _characterSettings;
    std::shared_ptr<CharacterStateBase> _currentState;
    Engine::Ref<Engine::SplineFollower> _splineFollower;
    float _currentHorizontalValue = 0;
    Engine::Vector2 _limitedMotionPositionX{-3, 3};
    Engine::Ref<ProgressBarBase> _progressBarBase;
    Engine::Ref<PlayerDeath> _playerDeath;
    Engine::Ref<CharacterUpgrade> _characterUpgrade;
    bool _isAlive = true;
};

/// The runner that the finger controls.
class Player final : public CharacterBase {
public:
    /// Keeps the callback for the attack clip's hit frame.
    void InitAnimationEvent(std::function<void()> action, int attackType) override;
    Engine::Tween ShakeCam(float strength, float duration) override;
    /// Turns touch off and brings the sideways offset to 0 over 0.4 s.
    void MoveToCenter();

    /// What the attack clip's hit frame calls.
    void OnAnimationEventTriggered();

    /// Hands a contact with a trigger to its track object while the player is on the ground.
    void OnTriggerEnter(Engine::Collider& other) override;

    int lastAttackType = -2;
    int shakes = 0;
    bool isTouchOn = true;

private:
    std::function<void()> _action;
};

/// Everything that can happen to the player's body: the push and the deaths.
class PlayerDeath final : public Engine::Component {
public:
    bool isPlayerOnGround = true;

    void PrepPush();
    void OnCrackDeath(Engine::Vector3 center, Engine::Transform& flameTrans);
    void OnSawDeath(Engine::Vector3 sawPos);
    void OnRollerDeath(Engine::FixedJoint& fixedJoint);

    int pushes = 0;
    std::vector<std::string> deaths;
};

/// The enemy on the finish platform.
class Boss final : public Engine::Component {
public:
    void OnWallCollision() { ++wallCollisions; }

    int wallCollisions = 0;
};

/// The finish line's trigger: a runner that touches it enters its finish state.
class StateChanger final : public Engine::Component, public ITriggerable {
public:
    int ImpactValue() const override { return 0; }
    void TriggerEnter(CharacterBase& character) override { character.ChangeState("FinishState"); }
    void TriggerExit(CharacterBase& /*character*/) override {}
    void TriggerStay(CharacterBase& /*character*/) override {}
};

/// The per-level controller: the one place through which the finish line and the columns end a level.
class GameManager final : public BaseService<GameManager> {
public:
    const std::shared_ptr<DegreeOfDifficultForGate>& CurrentDegreeOfDifficultForGate() const { return _difficulty; }
    void SetCurrentDegreeOfDifficultForGate(std::shared_ptr<DegreeOfDifficultForGate> difficulty)
    {
        _difficulty = std::move(difficulty);
    }

    /// Stops the runner and asks for a win or a fail half a second later.
    void FinishGameAsync(bool isFail);

    std::vector<bool> finishes;

private:
    std::shared_ptr<DegreeOfDifficultForGate> _difficulty;
};

} // namespace Orvane
