/*
 * Handles the two attack events by name and leaves other names to the base, whose result tells
 * whether it knew them.
 */
#include "gameplay/animation/EnemyAnimationEvent.h"

namespace Orvane {

bool EnemyAnimationEvent::OnAnimationEvent(std::string_view functionName)
{
    if (functionName == "OnEnableAttack")
        OnEnableAttack();
    else if (functionName == "OnDisableAttack")
        OnDisableAttack();
    else
        return AnimationEventBase::OnAnimationEvent(functionName);
    return true;
}

} // namespace Orvane
