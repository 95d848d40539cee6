/*
 * Drives an enemy that can strike repeatedly. Each update turns it towards the runner and, when an
 * attack is allowed, hands HitStep to the event receiver and starts the clip. HitStep decides
 * whether the blow lands, and Death throws the body and passes the enemy's health to the runner's
 * progress bar.
 */
#include "gameplay/enemies/Enemy.h"

#include "gameplay/GameManager.h"
#include "gameplay/animation/AnimationEventBase.h"
#include "gameplay/bars/ProgressBarBase.h"
#include "gameplay/characters/Player.h"
#include "gameplay/deaths/PlayerDeath.h"
#include "gameplay/deaths/RagdollDeath.h"
#include "gameplay/enemies/states/EnemyRadar.h"
#include "gameplay/enemies/states/EnemyStateBase.h"
#include "platform/Physics.h"

#include <cmath>

namespace Orvane {

using namespace Engine;

namespace {

constexpr float DeathForce = 3000;
constexpr float PitchforkSpin = 10000;
constexpr float HealthGainSeconds = 0.5f;

} // namespace

void Enemy::Init(GameManager& gameManager)
{
    isKing = false;
    characterBase = Ref<CharacterBase>(gameManager.GetPlayer());
    InitLook();
    // The copies are made at the first update, so this finds none yet.
    if (initialState)
        ChangeState(*initialState);
    if (enemyRadar) {
        enemyRadar->gameManager = gameManager;
        enemyRadar->enemy = *this;
        enemyRadar->player = characterBase;
    }
}

void Enemy::Update()
{
    if (!IsAlive)
        return;
    // Comes before the attack test, so the enemy keeps watching the runner while it may not
    // strike.
    Turn();
    if (!CanAttack())
        return;
    isAttacking = true;
    if (const Ref<AnimationEventBase> receiver = animationEventBase())
        receiver->InitAction([this] { HitStep(); });
    AttackAnim();
}

void Enemy::Turn()
{
    if (!skinTrans || !characterBase || !characterBase->skinTrans)
        return;
    // Until the enemy has come about to face backwards, it watches the runner.
    const float fromBehind = std::abs(DeltaAngle(skinTrans->LocalEulerAngles().y, 180));
    // A yaw of 60 is 120 away from 180, so the enemy still looks at the runner; a yaw of 100 is
    // only 80 away, and it keeps its heading.
    if (fromBehind >= 90)
        skinTrans->LookAt(characterBase->skinTrans->Position());
}

void Enemy::HitStep()
{
    // Cleared whether or not the blow lands, so a miss does not leave the enemy stuck in its
    // attack.
    isAttacking = false;
    if (CharacterInRay() && playerDeath)
        playerDeath->PrepPush();
}

void Enemy::Death(float sign)
{
    if (!BeginDeath())
        return;
    if (const Ref<RagdollDeath> ragdoll = ragdollDeath()) {
        // The limbs must be dynamic before the force is applied, or the push would be lost.
        ragdoll->ActivateRagdoll();
        ragdoll->ForceToRagdoll(GetDir(sign), DeathForce);
    }
    if (characterBase) {
        if (const Ref<ProgressBarBase> bar = characterBase->progressBarBase())
            bar->SetProgressBar(health, HealthGainSeconds);
    }
    if (pitchforkRb) {
        pitchforkRb->GetTransform().SetParent(nullptr);
        // The sign turns the spin round, so the pitchfork whirls the opposite way for a strike of
        // the opposite sign.
        pitchforkRb->AddTorque(Back * sign * PitchforkSpin, ForceMode::VelocityChange);
    }
}

} // namespace Orvane
