/*
 * Turns the names of clip events into calls on the PlayerDeath found through the parents, or on
 * the attack's particles; other names go to the base class. The fall and the getting up both work
 * with fallDistance.
 */
#include "gameplay/animation/PlayerAnimationEvent.h"

#include "gameplay/deaths/PlayerDeath.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "platform/render/ParticleSystem.h"

namespace Orvane {

using namespace Engine;

namespace {

constexpr float FallSeconds = 0.8f;

} // namespace

Ref<PlayerDeath> PlayerAnimationEvent::playerDeath()
{
    // Looked up on first use and kept; a failed search is repeated at the next event, and the
    // callers do nothing on null.
    if (!_playerDeath)
        _playerDeath = GetComponentInParent<PlayerDeath>();
    return _playerDeath;
}

void PlayerAnimationEvent::OnFallTriggered()
{
    const Ref<PlayerDeath> death = playerDeath();
    if (!death)
        return;
    death->OnEnemyPush();
    Transform& player = death->GetTransform();
    // Relative to where the player stands: with a distance of 9, a player at z 40 slides to z 31,
    // fast at first and then slowing.
    Tweens::Move(player, Tweens::Axis::Z, -fallDistance, FallSeconds).SetRelative().SetEase(Ease::OutQuart);
}

void PlayerAnimationEvent::OnGetUpTriggered()
{
    if (const Ref<PlayerDeath> death = playerDeath())
        death->OnGetUp(fallDistance);
}

void PlayerAnimationEvent::IsPlayerAliveControl()
{
    if (const Ref<PlayerDeath> death = playerDeath())
        death->IsPlayerAliveControl();
}

void PlayerAnimationEvent::OnForwardAttackTriggered()
{
    if (forwardAttackParticle)
        forwardAttackParticle->Play();
}

bool PlayerAnimationEvent::OnAnimationEvent(std::string_view functionName)
{
    if (functionName == "OnFallTriggered")
        OnFallTriggered();
    else if (functionName == "OnGetUpTriggered")
        OnGetUpTriggered();
    else if (functionName == "IsPlayerAliveControl")
        IsPlayerAliveControl();
    else if (functionName == "OnForwardAttackTriggered")
        OnForwardAttackTriggered();
    else
        return AnimationEventBase::OnAnimationEvent(functionName);
    return true;
}

} // namespace Orvane
