/*
 * Passes the player's movement, attacks and upgrade type on to the animators of the body and the
 * wings, skipping one that is missing. `Body` can make the same search as `Start`, so parameters
 * can be set before the first update.
 */
#include "gameplay/characters/PlayerAnimation.h"

#include "platform/Random.h"
#include "platform/Scene.h"

namespace Orvane {

using namespace Engine;

void PlayerAnimation::Start()
{
    characterAnimator = GetComponentInChildren<Animator>();
}

Animator* PlayerAnimation::Body()
{
    // Before the first update, what the player was built with.
    if (!characterAnimator)
        characterAnimator = GetComponentInChildren<Animator>();
    return characterAnimator.Get();
}

void PlayerAnimation::ToggleMovementAnim(bool bind)
{
    for (Animator* animator : {Body(), wingAnimator.Get()}) {
        if (!animator)
            continue;
        // The two flags are set as opposites, so this method leaves exactly one of them on.
        animator->SetBool(Run, bind);
        animator->SetBool(Idle, !bind);
    }
}

void PlayerAnimation::SetTrigger(int animId)
{
    if (Animator* body = Body())
        body->SetTrigger(animId);
}

void PlayerAnimation::SetUpgradeType(int upgradeType)
{
    if (wingAnimator)
        wingAnimator->SetFloat(UpgradeType, float(upgradeType));
}

void PlayerAnimation::SetAttack(int attackType)
{
    if (Animator* body = Body()) {
        // The type goes in before the trigger, so the attack that starts already sees its side.
        body->SetFloat(AttackType, float(attackType));
        body->SetTrigger(Attack);
    }
}

int PlayerAnimation::GetAttackType(Vector3 enemyPos) const
{
    // An x of 2.5 gives 1, and -0.3 gives -1.
    if (enemyPos.x != 0)
        return enemyPos.x > 0 ? 1 : -1;
    return GetRandomExcept(0);
}

int PlayerAnimation::GetRandomExcept(int except) const
{
    // Starting from the excluded value makes the loop draw at least once, and draw again whenever
    // that value comes up.
    int drawn = except;
    while (drawn == except)
        drawn = Random().Range(-1, 2);
    return drawn;
}

} // namespace Orvane
