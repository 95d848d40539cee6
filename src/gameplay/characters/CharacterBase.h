#pragma once

/// The runner: a spline follower carries it along its track while its current movement state decides its forward
/// speed, its sideways offset and its turn. The player is the one concrete character, and every track object that the
/// runner touches meets it as a `CharacterBase`.

#include "gameplay/upgrades/IUpgradable.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Tween.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class Collider;
class ParticleSystem;
class SplineFollower;
class SplineTrack;
} // namespace Engine

namespace Orvane {

class CameraFollower;
class CharacterNodeController;
class CharacterSettings;
class CharacterStateBase;
class CharacterUpgrade;
class GameManager;
class PlayerAnimation;
class PlayerDeath;
class ProgressBarBase;

class CharacterBase : public Engine::Component, public IUpgradable {
public:
    std::vector<std::shared_ptr<CharacterStateBase>>& StateBases() { return _stateBases; }

    Engine::Ref<Engine::Transform> skinTrans;
    Engine::Ref<CameraFollower> cameraFollower;
    Engine::Ref<GameManager> gameManager;
    std::shared_ptr<CharacterStateBase> initialState;
    std::vector<std::shared_ptr<CharacterStateBase>> states;
    Engine::Ref<Engine::Transform> forcePoint;
    int characterStartLevel = 1;
    Engine::Ref<Engine::ParticleSystem> upgradeParticle;
    Engine::Sequence followSpeedSequence;
    /// False once the runner is on the finish platform.
    bool canMove = true;

    /// Replaced by the character's own copy when it is created.
    const std::shared_ptr<CharacterSettings>& GetCharacterSettings() const { return _characterSettings; }
    void SetCharacterSettings(std::shared_ptr<CharacterSettings> settings) { _characterSettings = std::move(settings); }
    const std::shared_ptr<CharacterNodeController>& NodeController() const { return _nodeController; }
    void SetNodeController(std::shared_ptr<CharacterNodeController> controller);

    const std::shared_ptr<CharacterStateBase>& CurrentState() const { return _currentState; }
    void SetCurrentState(std::shared_ptr<CharacterStateBase> state) { _currentState = std::move(state); }

    Engine::SplineFollower& SplineFollower();

    /// The target sideways offset, kept within the character's limits.
    float CurrentHorizontalValue() const { return _currentHorizontalValue; }
    void SetCurrentHorizontalValue(float value);
    Engine::Vector2 LimitedMotionPositionX() const { return _limitedMotionPositionX; }
    void SetLimitedMotionPositionX(Engine::Vector2 limits) { _limitedMotionPositionX = limits; }

    Engine::Ref<ProgressBarBase> progressBarBase();
    Engine::Ref<PlayerAnimation> playerAnimation();
    Engine::Ref<PlayerDeath> playerDeath();
    Engine::Ref<CharacterUpgrade> characterUpgrade();
    Engine::Ref<Engine::Collider> collider();

    bool IsAlive() const { return _isAlive; }
    void SetIsAlive(bool isAlive) { _isAlive = isAlive; }

    void OnUpgrade(int iUpgrade) override;
    virtual void InitAnimationEvent(std::function<void()> action, int attackType) = 0;
    virtual Engine::Tween ShakeCam(float strength, float duration) = 0;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    virtual void SetSpline(Engine::Ref<Engine::SplineTrack> track);
    /// Fires none of the track's triggers or junctions.
    virtual void SetPercent(float percentValue);
    /// Subscribes the character to every finger's updates, or ends that; a second subscription changes nothing.
    /// Turning touch off also forgets a drag under way, so nothing steers on after it.
    virtual void ToggleTouchEvents(bool bind);
    virtual void OnFingerUpdate(const Engine::Finger& finger);
    virtual void ToggleMovementAnim(bool bind);
    virtual void PlayWonAnimation();
    /// Unless forced, the change eases over the character settings' time and ease.
    virtual void SetSplineFollowSpeed(float followSpeed, bool forceThisValue = false, float accelerationTime = 1,
                                      Engine::Ease accelerationEase = Engine::Ease::Linear);
    virtual void SetProgressBar(int impactValue, float duration);

    /// Enters the character's first copy of the state's class, or the copy named so; nothing happens when there is
    /// none, or when it is current already.
    void ChangeState(const CharacterStateBase& targetState);
    void ChangeState(std::string_view targetStateName);
    std::shared_ptr<CharacterStateBase> NameToCharacterStateBase(std::string_view name) const;

    Engine::Vector3 GetForcePoint() const;
    /// The middle of the body's front face: where the attack ray starts.
    Engine::Vector3 GetRaycastPoint();
    void ResetRotation();

    bool IsTouchBound() const { return _isTouchBound; }

private:
    void Enter(const std::shared_ptr<CharacterStateBase>& state);

    std::vector<std::shared_ptr<CharacterStateBase>> _stateBases;
    std::shared_ptr<CharacterSettings> _characterSettings;
    std::shared_ptr<CharacterNodeController> _nodeController;
    std::shared_ptr<CharacterStateBase> _currentState;
    Engine::Ref<Engine::SplineFollower> _splineFollower;
    float _currentHorizontalValue = 0;
    Engine::Vector2 _limitedMotionPositionX{0, 0};
    Engine::Ref<ProgressBarBase> _progressBarBase;
    Engine::Ref<PlayerAnimation> _playerAnimation;
    Engine::Ref<CharacterUpgrade> _characterUpgrade;
    Engine::Ref<PlayerDeath> _playerDeath;
    Engine::Ref<Engine::Collider> _collider;
    bool _isAlive = true;
    bool _isTouchBound = false;
};

} // namespace Orvane
