/*
 * Sets the player up and fights for it with a ray cast ahead at each physics step. `AttackTest`
 * weighs the enemy it hits against the player's level, marks a beaten one dead at once, and hands
 * its fall to `InitAnimationEvent` as an action for the attack clip. Strikes and track contacts
 * both wait while `PlayerDeath` says the player is off its feet. `Init` belongs before
 * `OnLevelStart`, as it supplies the track and limits for the run.
 */
#include "gameplay/characters/Player.h"

#include "gameplay/GameManager.h"
#include "gameplay/animation/AnimationEventBase.h"
#include "gameplay/bars/ProgressBarBase.h"
#include "gameplay/characters/CharacterSettings.h"
#include "gameplay/characters/PlayerAnimation.h"
#include "gameplay/deaths/PlayerDeath.h"
#include "gameplay/enemies/EnemyBase.h"
#include "gameplay/objects/ITriggerable.h"
#include "gameplay/track/CharacterNodeController.h"
#include "gameplay/upgrades/CharacterUpgrade.h"
#include "levels/cameras/CameraService.h"
#include "platform/Cameras.h"
#include "platform/Physics.h"
#include "platform/Spline.h"

namespace Orvane {

using namespace Engine;

namespace {

constexpr float CenterSeconds = 0.4f;

} // namespace

void Player::Init(GameManager& manager)
{
    const Ref<CharacterUpgrade> upgrade = characterUpgrade();
    if (upgrade)
        upgrade->Init(*this);
    // The bar is built from the upgrade component, so it follows that component's own setup and is
    // skipped without it.
    if (const Ref<ProgressBarBase> bar = progressBarBase(); bar && upgrade)
        bar->Init(*upgrade, characterStartLevel);
    if (upgrade)
        upgrade->CheckUpgrade(characterStartLevel, 0, 0, Ease::InOutBack);

    gameManager = manager;
    SetSpline(manager.mainWay);
    cameraFollower = manager.CameraFollower;
    // The runner waits on the track at speed 0 until its speed is set again.
    SplineFollower().SetFollowSpeed(0);
    if (GetCharacterSettings())
        SetLimitedMotionPositionX(GetCharacterSettings()->LimitedMotionPositionX());
    followSpeedSequence.Rewind();
    followSpeedSequence = Sequence(*this);
    if (NodeController())
        NodeController()->Init(*this);
}

Ref<AnimationEventBase> Player::animationEventBase()
{
    if (!_animationEventBase)
        _animationEventBase = GetComponentInChildren<AnimationEventBase>();
    return _animationEventBase;
}

bool Player::CanStrike()
{
    // An attack would cut the push clip short, and the runner would never get up.
    const Ref<PlayerDeath> death = playerDeath();
    // A player without a `PlayerDeath` component counts as standing.
    return IsAlive() && (!death || death->isPlayerOnGround);
}

void Player::InitAnimationEvent(std::function<void()> action, int attackType)
{
    if (!CanStrike())
        return;
    // The action is handed over before the attack starts, so that the hit frame finds the action
    // of this strike.
    if (const Ref<AnimationEventBase> receiver = animationEventBase())
        receiver->InitAction(std::move(action));
    if (const Ref<PlayerAnimation> animation = playerAnimation())
        animation->SetAttack(attackType);
}

Tween Player::ShakeCam(float strength, float duration)
{
    if (!_cameraService)
        _cameraService = Vyra::GetService<CameraSystem::CameraService>();
    // The service is kept, but the camera is asked for at each shake, because the live one can
    // change between shakes.
    const Ref<VirtualCamera> camera = _cameraService ? _cameraService->ActiveVirtualCamera() : nullptr;
    if (!camera)
        return {};
    return Tweens::ShakePosition(camera->GetTransform(), {strength, strength, 0}, duration,
                                 {.vibrato = 25, .randomness = 5, .fadesOut = true})
        .SetEase(Ease::OutSine);
}

void Player::MoveToCenter()
{
    // Steering ends first, as a finger still moving the runner would work against the ease to the
    // middle.
    ToggleTouchEvents(false);
    const Ref<Engine::SplineFollower> follower = SplineFollower();
    // Only x is eased; the height is read afresh at each step. The follower is checked each time
    // because it may go away within the 0.4 seconds.
    Tweens::Value(*this, follower->MotionOffset().x, 0.f, CenterSeconds, [follower](float x) {
        if (follower)
            follower->SetMotionOffset({x, follower->MotionOffset().y});
    });
}

void Player::OnLevelStart()
{
    if (initialState)
        ChangeState(*initialState);
}

void Player::FixedUpdate()
{
    AttackTest();
}

void Player::AttackTest()
{
    const std::optional<RaycastHit> hit =
        Physics::Raycast(GetRaycastPoint(), GetTransform().Forward(), rayLength, rayLayer);
    if (!hit || !hit->gameObject)
        return;
    const Ref<EnemyBase> enemy = hit->gameObject->GetComponent<EnemyBase>();
    if (!enemy || !enemy->IsAlive)
        return;
    // A level of 5 strikes an enemy of health 5, a level of 4 does not. Without a bar there is no
    // level to compare, and no strike.
    const Ref<ProgressBarBase> bar = progressBarBase();
    // Equal values go to the player; below, the enemy wins by its own test.
    if (!bar || bar->currentProgressBarValue() < enemy->health)
        return;
    // Tested before the enemy is marked dead: `InitAnimationEvent` drops the action of a player
    // who cannot strike, which would leave the enemy dead without its fall.
    if (!CanStrike())
        return;

    // Struck once only: the enemy also stops its own attack.
    enemy->IsAlive = false;
    if (enemy->isKing) {
        InitAnimationEvent(
            [enemy] {
                if (enemy)
                    enemy->Death(0);
            },
            0);
        SplineFollower().SetEnabled(false);
        return;
    }
    const Ref<PlayerAnimation> animation = playerAnimation();
    const int side = animation ? animation->GetAttackType(enemy->GetTransform().Position()) : 1;
    InitAnimationEvent(
        [enemy, side] {
            // The hit frame comes after this step, and the enemy may be gone by then.
            if (!enemy)
                return;
            enemy->Death(float(side));
            enemy->PlayDashParticle(float(side));
        },
        side);
}

void Player::OnTriggerEnter(Collider& other)
{
    const Ref<ITriggerable> triggerable = other.GetGameObject().GetComponent<ITriggerable>();
    const Ref<PlayerDeath> death = playerDeath();
    if (triggerable && (!death || death->isPlayerOnGround))
        triggerable->TriggerEnter(*this);
}

} // namespace Orvane
