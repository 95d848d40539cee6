/*
 * Runs a character through a set of movement states, of which one at a time is current and gets
 * the updates and finger input. `Awake` fills the set with copies of the configured assets, so it
 * has to run before a state can be entered; `ChangeState` then picks a copy by class or name, and
 * `Enter` swaps it in. Travel goes to the spline follower, while animation, particles and bar are
 * optional and skipped when absent.
 */
#include "gameplay/characters/CharacterBase.h"

#include "gameplay/bars/ProgressBarBase.h"
#include "gameplay/characters/CharacterSettings.h"
#include "gameplay/characters/PlayerAnimation.h"
#include "gameplay/deaths/PlayerDeath.h"
#include "gameplay/states/CharacterStateBase.h"
#include "gameplay/track/CharacterNodeController.h"
#include "gameplay/upgrades/CharacterUpgrade.h"
#include "platform/Physics.h"
#include "platform/Spline.h"
#include "platform/Tween.h"
#include "platform/render/ParticleSystem.h"

#include <typeinfo>

namespace Orvane {

using namespace Engine;

void CharacterBase::SetNodeController(std::shared_ptr<CharacterNodeController> controller)
{
    _nodeController = std::move(controller);
}

SplineFollower& CharacterBase::SplineFollower()
{
    // Handed out by reference, so the character's own object must have a follower; the other
    // lookups can return null.
    if (!_splineFollower)
        _splineFollower = GetComponent<Engine::SplineFollower>();
    return *_splineFollower;
}

void CharacterBase::SetCurrentHorizontalValue(float value)
{
    // The limits start as 0 and 0, which pins the value to 0 until they are set. With limits -2
    // and 2, a value of 3.5 becomes 2. Changing the limits later does not touch a value already
    // stored.
    _currentHorizontalValue = Clamp(value, _limitedMotionPositionX.x, _limitedMotionPositionX.y);
}

Ref<ProgressBarBase> CharacterBase::progressBarBase()
{
    // A failed search is not remembered, so a bar added later is found by the next call.
    if (!_progressBarBase)
        _progressBarBase = GetComponentInChildren<ProgressBarBase>();
    return _progressBarBase;
}

Ref<PlayerAnimation> CharacterBase::playerAnimation()
{
    if (!_playerAnimation)
        _playerAnimation = GetComponent<PlayerAnimation>();
    return _playerAnimation;
}

Ref<PlayerDeath> CharacterBase::playerDeath()
{
    if (!_playerDeath)
        _playerDeath = GetComponent<PlayerDeath>();
    return _playerDeath;
}

Ref<CharacterUpgrade> CharacterBase::characterUpgrade()
{
    if (!_characterUpgrade)
        _characterUpgrade = GetComponent<CharacterUpgrade>();
    return _characterUpgrade;
}

Ref<Collider> CharacterBase::collider()
{
    if (!_collider)
        _collider = GetComponentInChildren<Collider>();
    return _collider;
}

void CharacterBase::OnUpgrade(int iUpgrade)
{
    if (const Ref<PlayerAnimation> animation = playerAnimation())
        animation->SetUpgradeType(iUpgrade);
    // Type 0 still reaches the animation, but plays no particles.
    if (iUpgrade != 0 && upgradeParticle)
        upgradeParticle->Play();
}

void CharacterBase::Awake()
{
    // Without a copy, a change of limits made through one character would reach others that share
    // the asset.
    if (_characterSettings)
        _characterSettings = Clone(*_characterSettings);

    for (const std::shared_ptr<CharacterStateBase>& asset : states) {
        if (!asset)
            continue;
        // `ChangeState` compares whole names, so `Run(Clone)` has to become `Run`. A name without
        // a bracket stays whole, because `find` then gives `npos`.
        const std::shared_ptr<CharacterStateBase> clone = Clone(*asset);
        // The copy carries its asset's name, without what cloning adds.
        clone->name = clone->name.substr(0, clone->name.find('('));
        _stateBases.push_back(clone);
    }

    if (_nodeController)
        _nodeController = Clone(*_nodeController);
}

void CharacterBase::Update()
{
    // The local pointer keeps the state alive to the end of its own update, even if that update
    // makes another state current.
    if (const std::shared_ptr<CharacterStateBase> state = _currentState)
        state->StateUpdate();
}

void CharacterBase::LateUpdate()
{
    if (const std::shared_ptr<CharacterStateBase> state = _currentState)
        state->StateLateUpdate();
}

void CharacterBase::SetSpline(Ref<SplineTrack> track)
{
    SplineFollower().SetTrack(track);
}

void CharacterBase::SetPercent(float percentValue)
{
    SplineFollower().SetPercent(percentValue);
}

void CharacterBase::ToggleTouchEvents(bool bind)
{
    if (bind == _isTouchBound)
        return;
    _isTouchBound = bind;
    if (bind) {
        Fingers::OnFingerUpdate().Subscribe(*this, [this](const Finger& finger) { OnFingerUpdate(finger); });
        return;
    }
    Fingers::OnFingerUpdate().Unsubscribe(*this);
    // The whole set is cleared, not just the current state, so that a state left in mid-drag does
    // not keep that drag for its next turn.
    for (const std::shared_ptr<CharacterStateBase>& state : _stateBases)
        state->ClearDrag();
}

void CharacterBase::OnFingerUpdate(const Finger& finger)
{
    if (!_currentState) {
        Log::Error("{} has no movement state for a finger", GetGameObject().Name());
        return;
    }
    _currentState->OnFingerUpdate(finger);
}

void CharacterBase::ToggleMovementAnim(bool bind)
{
    if (const Ref<PlayerAnimation> animation = playerAnimation())
        animation->ToggleMovementAnim(bind);
}

void CharacterBase::PlayWonAnimation()
{
    if (const Ref<PlayerAnimation> animation = playerAnimation())
        animation->SetTrigger(animation->Won);
}

void CharacterBase::SetSplineFollowSpeed(float followSpeed, bool forceThisValue, float accelerationTime,
                                         Ease accelerationEase)
{
    // The caller's time and ease are overwritten here; without forcing, they count when the
    // character has no settings.
    if (!forceThisValue && _characterSettings) {
        accelerationTime = _characterSettings->AccelerationTime();
        accelerationEase = _characterSettings->AccelerationEase();
    }
    // Stopped ahead of both branches, or an ease under way would go on writing its speeds over the
    // new one.
    followSpeedSequence.Kill();

    Engine::SplineFollower& follower = SplineFollower();
    if (accelerationTime <= 0) {
        followSpeedSequence = {};
        follower.SetFollowSpeed(followSpeed);
        return;
    }
    followSpeedSequence =
        Sequence(*this).Append(Tweens::Property(follower, &Engine::SplineFollower::FollowSpeed,
                                                &Engine::SplineFollower::SetFollowSpeed, followSpeed, accelerationTime)
                                   .SetEase(accelerationEase));
}

void CharacterBase::SetProgressBar(int impactValue, float duration)
{
    if (const Ref<ProgressBarBase> bar = progressBarBase())
        bar->SetProgressBar(impactValue, duration);
}

void CharacterBase::ChangeState(const CharacterStateBase& targetState)
{
    for (const std::shared_ptr<CharacterStateBase>& state : _stateBases) {
        const CharacterStateBase& candidate = *state;
        // The argument serves as a key for its class, so passing an asset enters the character's
        // own copy. `typeid` compares the exact class: a derived state does not match its base.
        if (typeid(candidate) == typeid(targetState)) {
            Enter(state);
            return;
        }
    }
}

void CharacterBase::ChangeState(std::string_view targetStateName)
{
    if (const std::shared_ptr<CharacterStateBase> state = NameToCharacterStateBase(targetStateName))
        Enter(state);
}

std::shared_ptr<CharacterStateBase> CharacterBase::NameToCharacterStateBase(std::string_view name) const
{
    for (const std::shared_ptr<CharacterStateBase>& state : _stateBases) {
        if (state->name == name)
            return state;
    }
    return nullptr;
}

void CharacterBase::Enter(const std::shared_ptr<CharacterStateBase>& state)
{
    if (state == _currentState)
        return;
    // The old state exits while it is still current. The new one is made current and given its
    // character before `OnEnter`, which can therefore use both.
    if (_currentState)
        _currentState->OnExit();
    _currentState = state;
    state->SetCharacter(*this);
    state->OnEnter();
}

Vector3 CharacterBase::GetForcePoint() const
{
    return forcePoint ? forcePoint->Position() : GetTransform().Position();
}

Vector3 CharacterBase::GetRaycastPoint()
{
    const Ref<Collider> body = collider();
    if (!body)
        return GetTransform().Position();
    const Bounds bounds = body->GetBounds();
    // With the centre at z 10, an extent of 0.5 and the runner facing along z, the point lies at z
    // 10.5.
    return bounds.center + GetTransform().Forward() * bounds.extents.z;
}

void CharacterBase::ResetRotation()
{
    if (skinTrans)
        skinTrans->SetLocalRotation(NoRotation);
}

} // namespace Orvane
