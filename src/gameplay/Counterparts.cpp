/*
 * Runs characters through states and records what happens to the player. Awake clones the state
 * assets, ChangeState finds a clone by type or by name, and Enter swaps the current state, which
 * then receives the update, late update and finger calls. The component getters search on first
 * use and keep what they find. For the player, trigger contacts pass a ground test, and the death
 * handlers share Die.
 */
#include "gameplay/Counterparts.h"

#include "gameplay/bars/ProgressBarBase.h"
#include "gameplay/upgrades/CharacterUpgrade.h"
#include "platform/Physics.h"
#include "platform/Spline.h"

#include <typeinfo>

namespace Orvane {

using namespace Engine;

// Enter calls this before OnEnter, so a state can already use its character, follower and settings
// there.
void CharacterStateBase::SetCharacter(CharacterBase& character)
{
    characterBase = character;
    splineFollower = character.SplineFollower();
    characterSettings = character.GetCharacterSettings();
    gameManager = FindComponent<GameManager>();
}

SplineFollower& CharacterBase::SplineFollower()
{
    if (!_splineFollower)
        _splineFollower = GetComponent<Engine::SplineFollower>();
    return *_splineFollower;
}

void CharacterBase::SetCurrentHorizontalValue(float value)
{
    // x is the lower bound and y the upper: with limits -2 and 2, 3.5 is stored as 2.
    _currentHorizontalValue = Clamp(value, _limitedMotionPositionX.x, _limitedMotionPositionX.y);
}

Ref<ProgressBarBase> CharacterBase::progressBarBase()
{
    if (!_progressBarBase)
        _progressBarBase = GetComponentInChildren<ProgressBarBase>();
    return _progressBarBase;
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

void CharacterBase::Awake()
{
    if (_characterSettings)
        _characterSettings = Clone(*_characterSettings);
    for (const std::shared_ptr<CharacterStateBase>& asset : states) {
        const std::shared_ptr<CharacterStateBase> clone = Clone(*asset);
        // Lookups by name need the bare name: "Run(Clone)" becomes "Run", and a name without a
        // bracket is kept whole because find gives npos.
        clone->name = clone->name.substr(0, clone->name.find('('));
        _stateBases.push_back(clone);
    }
}

void CharacterBase::Update()
{
    // The local pointer holds this state for the whole call, even if StateUpdate changes the
    // current one.
    if (const std::shared_ptr<CharacterStateBase> state = _currentState)
        state->StateUpdate();
}

void CharacterBase::LateUpdate()
{
    if (const std::shared_ptr<CharacterStateBase> state = _currentState)
        state->StateLateUpdate();
}

void CharacterBase::SetSplineFollowSpeed(float followSpeed, bool /*forceThisValue*/, float /*accelerationTime*/,
                                         Ease /*accelerationEase*/)
{
    SplineFollower().SetFollowSpeed(followSpeed);
}

void CharacterBase::SetProgressBar(int impactValue, float duration)
{
    if (const Ref<ProgressBarBase> bar = progressBarBase())
        bar->SetProgressBar(impactValue, duration);
}

void CharacterBase::ChangeState(const CharacterStateBase& targetState)
{
    for (const std::shared_ptr<CharacterStateBase>& clone : _stateBases) {
        const CharacterStateBase& state = *clone;
        // typeid of a reference gives the dynamic type, so an original asset passed in matches its
        // clone; with no match the current state stays.
        if (typeid(state) == typeid(targetState)) {
            Enter(clone);
            return;
        }
    }
}

void CharacterBase::ChangeState(std::string_view targetStateName)
{
    for (const std::shared_ptr<CharacterStateBase>& clone : _stateBases) {
        if (clone->name == targetStateName) {
            Enter(clone);
            return;
        }
    }
}

void CharacterBase::Enter(const std::shared_ptr<CharacterStateBase>& state)
{
    // Asking for the current state neither exits nor re-enters it.
    if (state == _currentState)
        return;
    if (_currentState)
        _currentState->OnExit();
    // Set before OnEnter, so a ChangeState made from there exits this state and not the old one a
    // second time.
    _currentState = state;
    state->SetCharacter(*this);
    state->OnEnter();
}

void CharacterBase::OnFingerUpdate(const Finger& finger)
{
    if (_currentState)
        _currentState->OnFingerUpdate(finger);
}

Vector3 CharacterBase::GetForcePoint() const
{
    return forcePoint ? forcePoint->Position() : GetTransform().Position();
}

void Player::InitAnimationEvent(std::function<void()> action, int attackType)
{
    _action = std::move(action);
    lastAttackType = attackType;
}

Tween Player::ShakeCam(float /*strength*/, float /*duration*/)
{
    ++shakes;
    return {};
}

void Player::MoveToCenter()
{
    isTouchOn = false;
    // Engine:: is needed because the member function SplineFollower hides the class name here.
    Engine::SplineFollower& follower = SplineFollower();
    // y is read afresh at each step, so changes to it during the move survive.
    Tweens::Value(*this, follower.MotionOffset().x, 0.f, 0.4f, [&follower](float x) {
        follower.SetMotionOffset({x, follower.MotionOffset().y});
    });
}

void Player::OnAnimationEventTriggered()
{
    if (_action)
        _action();
}

void Player::OnTriggerEnter(Collider& other)
{
    const Ref<ITriggerable> triggerable = other.GetGameObject().GetComponent<ITriggerable>();
    const Ref<PlayerDeath> death = playerDeath();
    // With no PlayerDeath component the ground test is skipped and the contact goes through.
    if (triggerable && (!death || death->isPlayerOnGround))
        triggerable->TriggerEnter(*this);
}

void PlayerDeath::PrepPush()
{
    const Ref<Player> player = GetComponent<Player>();
    // Clearing the flag below makes a second call return here until something sets it again.
    if (!isPlayerOnGround || (player && !player->IsAlive()))
        return;
    ++pushes;
    isPlayerOnGround = false;
}

namespace {

void Die(PlayerDeath& death, std::string kind)
{
    if (const Ref<Player> player = death.GetComponent<Player>())
        player->SetIsAlive(false);
    death.deaths.push_back(std::move(kind));
}

} // namespace

void PlayerDeath::OnCrackDeath(Vector3 /*center*/, Transform& /*flameTrans*/)
{
    Die(*this, "crack");
}

void PlayerDeath::OnSawDeath(Vector3 /*sawPos*/)
{
    Die(*this, "saw");
}

void PlayerDeath::OnRollerDeath(FixedJoint& /*fixedJoint*/)
{
    Die(*this, "roller");
}

void GameManager::FinishGameAsync(bool isFail)
{
    finishes.push_back(isFail);
}

} // namespace Orvane
