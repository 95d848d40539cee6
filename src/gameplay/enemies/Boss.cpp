/*
 * Runs the boss's single strike and its defeat. Update hands the push to the animation event
 * receiver and starts the attack. Death starts a task that throws the pitchfork, flies the boss to
 * the platform's end point step by step, then turns it into a ragdoll and schedules the win. Walls
 * met on the way call OnWallCollision, which tilts the skin.
 */
#include "gameplay/enemies/Boss.h"

#include "gameplay/GameManager.h"
#include "gameplay/LevelResult.h"
#include "gameplay/animation/AnimationEventBase.h"
#include "gameplay/characters/Player.h"
#include "gameplay/deaths/PlayerDeath.h"
#include "gameplay/deaths/RagdollDeath.h"
#include "gameplay/objects/FinishPlatform.h"
#include "platform/Cameras.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Time.h"

#include <limits>

namespace Orvane {

using namespace Engine;

namespace {

constexpr float FlightSpeed = 23;
constexpr float LandingReach = 0.4f;
constexpr float PitchforkPush = 10000;
constexpr float LandingForce = 700;
constexpr float WinSeconds = 1.5f;

} // namespace

void Boss::Init(GameManager& gameManager)
{
    characterBase = Ref<CharacterBase>(gameManager.GetPlayer());
    InitLook();
    isKing = true;
}

Ref<Animator> Boss::BossAnimator()
{
    if (!_animator)
        _animator = GetComponentInChildren<Engine::Animator>();
    return _animator;
}

Ref<FinishPlatform> Boss::finishPlatform()
{
    if (!_finishPlatform)
        _finishPlatform = FindComponent<FinishPlatform>();
    return _finishPlatform;
}

void Boss::Update()
{
    if (!IsAlive || !CanAttack())
        return;
    // It stays attacking for good: the boss strikes once in a level.
    isAttacking = true;
    if (const Ref<AnimationEventBase> receiver = animationEventBase()) {
        // Handed over before the attack animation starts, so the action is in place when the
        // clip's event asks for it.
        receiver->InitAction([this] {
            if (playerDeath)
                playerDeath->PrepPush();
        });
    }
    AttackAnim();
}

void Boss::Death(float /*sign*/)
{
    if (!BeginDeath())
        return;
    if (const Ref<Engine::Animator> animator = BossAnimator())
        animator->SetTrigger("Dead");
    StartTask(*this, MoveToEndPlatform());
}

Task Boss::MoveToEndPlatform()
{
    const Ref<FinishPlatform> platform = finishPlatform();
    if (platform && platform->bossFollowCam)
        platform->bossFollowCam->SetEnabled(true);
    const Ref<Transform> target = platform ? platform->endPoint : nullptr;

    if (pitchforkRb) {
        // Detached first, otherwise the pitchfork would be carried along by the boss's flight.
        pitchforkRb->GetTransform().SetParent(nullptr);
        pitchforkRb->SetKinematic(false);
        pitchforkRb->AddForce(Forward * PitchforkPush);
        pitchforkRb->AddTorque(Right * PitchforkPush, ForceMode::VelocityChange);
    }

    // The largest float guarantees a first pass when there is a target. Without one the loop is
    // skipped, and the boss falls and the level is won where it stands.
    float distance = std::numeric_limits<float>::max();
    float elapsed = 0;
    while (target && distance > LandingReach) {
        Transform& boss = GetTransform();
        const Vector3 end = target->Position();
        // Measured before the move, so the pass that finds the boss within 0.4 still takes one
        // more step.
        distance = Distance(boss.Position(), end);
        elapsed += Time::FixedDelta;
        // With a curve value of 1 and a delta of 0.02 s, a step is 0.46 units. The curve has to
        // stay above zero until arrival, or the boss stalls and the win is never scheduled.
        boss.SetPosition(
            MoveTowards(boss.Position(), end, Time::Delta() * FlightSpeed * movementCurve.Evaluate(elapsed)));
        co_await PhysicsStep();
    }
    _hasLanded = true;

    if (const Ref<RagdollDeath> ragdoll = ragdollDeath()) {
        ragdoll->ActivateRagdoll();
        ragdoll->ForceToRagdoll(Forward, LandingForce);
        ragdoll->TorqueToRagdoll(Normalized(Vector3{0, 0.75f, 0.75f}), LandingForce);
    }
    _wonTween = Tweens::DelayedCall(*this, WinSeconds, [] { LevelResult::Win(); });
}

void Boss::OnWallCollision()
{
    // Flipped before use: from the initial 1 the first wall tilts the skin by -10 to -15 degrees,
    // the second by 10 to 15.
    rotateValue = -rotateValue;
    const float angle = Random().Range(10.f, 15.f) * rotateValue;
    if (!skinTrans)
        return;
    Tweens::LocalRotate(*skinTrans, {0, 0, angle}, 0.1f)
        .SetDelay(0.1f)
        .SetEase(Ease::OutSine)
        .OnComplete(*this, [this] {
            if (const Ref<Engine::Animator> animator = BossAnimator())
                animator->SetTrigger("Impact");
        });
}

void Boss::OnDisable()
{
    // A win still waiting is cancelled when the boss is disabled, so it cannot fire afterwards.
    _wonTween.Kill();
}

} // namespace Orvane
