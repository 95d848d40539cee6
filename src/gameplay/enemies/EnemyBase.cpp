/*
 * Carries what the kinds of enemy share: component lookups, state copies, animator switches, the
 * attack test and the once-only death. The lookups search on first use and keep what they find, so
 * the other methods call them instead of reading the cached members. Start fills the list of
 * copies that ChangeState searches. CanAttack works through CharacterInRay, DirectionControl and
 * GetRaycastPoint, which cast one ray from the front of the body. BeginDeath clears IsAlive, and
 * CanAttack refuses while that is false.
 */
#include "gameplay/enemies/EnemyBase.h"

#include "gameplay/animation/AnimationEventBase.h"
#include "gameplay/bars/ProgressBarBase.h"
#include "gameplay/characters/CharacterBase.h"
#include "gameplay/deaths/PlayerDeath.h"
#include "gameplay/deaths/RagdollDeath.h"
#include "gameplay/enemies/states/EnemyStateBase.h"
#include "gameplay/upgrades/CharacterUpgrade.h"
#include "platform/Physics.h"
#include "platform/Spline.h"
#include "platform/render/ParticleSystem.h"

#include <typeinfo>

namespace Orvane {

using namespace Engine;

namespace {

constexpr float DashSide = 3.15f;

} // namespace

// A search that finds nothing is not remembered, so the next call searches again. The lookups
// below work the same way.
Ref<RagdollDeath> EnemyBase::ragdollDeath()
{
    if (!_ragdollDeath)
        _ragdollDeath = GetComponent<RagdollDeath>();
    return _ragdollDeath;
}

Ref<CharacterUpgrade> EnemyBase::characterUpgrade()
{
    if (!_characterUpgrade)
        _characterUpgrade = GetComponent<CharacterUpgrade>();
    return _characterUpgrade;
}

Ref<ProgressBarBase> EnemyBase::progressBarBase()
{
    if (!_progressBarBase)
        _progressBarBase = GetComponentInChildren<ProgressBarBase>();
    return _progressBarBase;
}

Ref<AnimationEventBase> EnemyBase::animationEventBase()
{
    if (!_animationEventBase)
        _animationEventBase = GetComponentInChildren<AnimationEventBase>();
    return _animationEventBase;
}

Ref<Collider> EnemyBase::collider()
{
    if (!_collider)
        _collider = GetComponentInChildren<Collider>();
    return _collider;
}

// Looks on skinTrans itself, not on its children, and not before skinTrans is set.
Ref<Engine::Animator> EnemyBase::Animator()
{
    if (!_animator && skinTrans)
        _animator = skinTrans->GetComponent<Engine::Animator>();
    return _animator;
}

Ref<Engine::SplineFollower> EnemyBase::SplineFollower()
{
    if (!_splineFollower)
        _splineFollower = GetComponent<Engine::SplineFollower>();
    return _splineFollower;
}

void EnemyBase::Start()
{
    playerDeath = FindComponent<PlayerDeath>();
    for (const std::shared_ptr<EnemyStateBase>& asset : states) {
        if (!asset)
            continue;
        // Each enemy gets its own copy because a state stores the enemy and player it is bound to;
        // a shared one would be rebound by the next enemy.
        const std::shared_ptr<EnemyStateBase> clone = Clone(*asset);
        // The copy carries its asset's name, without what cloning adds.
        clone->name = clone->name.substr(0, clone->name.find('('));
        _stateBases.push_back(clone);
    }
}

// Compares runtime classes, not objects, so the argument can be the asset and need not be one of
// the copies.
void EnemyBase::ChangeState(const EnemyStateBase& targetState)
{
    std::shared_ptr<EnemyStateBase> found;
    for (const std::shared_ptr<EnemyStateBase>& state : _stateBases) {
        const EnemyStateBase& clone = *state;
        if (typeid(clone) == typeid(targetState)) {
            found = state;
            break;
        }
    }
    if (!found || found == _currentState)
        return;
    // The old state leaves before the new one is current. SetCharacter has to come before OnEnter,
    // since the states use enemyBase there without a test.
    if (_currentState)
        _currentState->OnExit();
    _currentState = found;
    found->SetCharacter(*this);
    found->OnEnter();
}

void EnemyBase::InitLook()
{
    const Ref<CharacterUpgrade> upgrade = characterUpgrade();
    // Without an upgrade component the bar stays untouched too, because its Init takes the
    // upgrade.
    if (!upgrade)
        return;
    upgrade->Init(*this);
    if (const Ref<ProgressBarBase> bar = progressBarBase())
        bar->Init(*upgrade, health);
    upgrade->CheckUpgrade(health, 0, 0, Ease::InOutBack);
}

void EnemyBase::AttackAnim()
{
    if (const Ref<Engine::Animator> animator = Animator())
        animator->SetTrigger(Attack);
}

void EnemyBase::RunAnimStart()
{
    if (const Ref<Engine::Animator> animator = Animator()) {
        animator->SetBool(Run, true);
        animator->SetBool(Idle, false);
    }
}

void EnemyBase::IdleAnimStart()
{
    if (const Ref<Engine::Animator> animator = Animator()) {
        animator->SetBool(Run, false);
        animator->SetBool(Idle, true);
    }
}

Vector3 EnemyBase::GetDir(float sign)
{
    // A sign of 1 gives about (0.87, 0.35, 0.35) and -1 mirrors x; 0 gives about (0, 0.71, 0.71),
    // straight up and forward.
    return Normalized(Vector3{sign * 0.5f, 0.2f, 0.2f});
}

void EnemyBase::PlayDashParticle(float sign)
{
    if (!dashParticle)
        return;
    Transform& particle = dashParticle->GetTransform();
    const Vector3 at = particle.LocalPosition();
    // Only x follows the side: 1 puts the effect at x 3.15 with a yaw of -90, -1 at -3.15 with a
    // yaw of 90.
    particle.SetLocalPosition({sign * DashSide, at.y, at.z});
    particle.SetLocalEulerAngles({0, sign * -90, 0});
    dashParticle->Play();
}

Vector3 EnemyBase::GetRaycastPoint()
{
    const Ref<Collider> body = collider();
    if (!body)
        return GetTransform().Position();
    const Bounds bounds = body->GetBounds();
    // Moves from the centre of the bounds along the facing direction by their z extent, then
    // halves the world y: a centre at y 1 gives a ray at y 0.5.
    Vector3 point = bounds.center + GetTransform().Forward() * bounds.extents.z;
    point.y *= 0.5f;
    return point;
}

std::optional<RaycastHit> EnemyBase::DirectionControl()
{
    return Physics::Raycast(GetRaycastPoint(), GetTransform().Forward(), rayLenght, rayLayer);
}

Ref<CharacterBase> EnemyBase::CharacterInRay()
{
    const std::optional<RaycastHit> hit = DirectionControl();
    if (!hit || !hit->gameObject)
        return {};
    return hit->gameObject->GetComponent<CharacterBase>();
}

bool EnemyBase::CanAttack()
{
    // The cheap flags are tested first, so no ray is cast for an enemy that is dead or already
    // attacking.
    if (isAttacking || !IsAlive || !characterBase || !characterBase->IsAlive())
        return false;
    const Ref<CharacterBase> character = CharacterInRay();
    if (!character || (playerDeath && !playerDeath->isPlayerOnGround))
        return false;
    const Ref<ProgressBarBase> bar = character->progressBarBase();
    // Strictly less: with a health of 5 a player at 4 can be attacked, one at 5 cannot. A player
    // without a bar is left alone.
    return bar && bar->currentProgressBarValue() < health;
}

bool EnemyBase::BeginDeath()
{
    if (_hasDied)
        return false;
    // Kept apart from the public IsAlive, so the once-only answer does not depend on who else
    // writes that flag.
    _hasDied = true;
    IsAlive = false;
    if (const Ref<ProgressBarBase> bar = progressBarBase())
        bar->SetProgressBarScale(0);
    return true;
}

} // namespace Orvane
