/*
 * Holds one callback with a pending flag, which storing sets and running clears, so a callback
 * still waiting can run before it is replaced.
 */
#include "gameplay/animation/AnimationEventBase.h"

namespace Orvane {

void AnimationEventBase::InitAction(std::function<void()> action)
{
    RunPendingAction();
    _action = std::move(action);
    _isPending = bool(_action);
}

void AnimationEventBase::OnAnimationEventTriggered()
{
    // Cleared before the call: a callback that calls InitAction would otherwise be run again from
    // there, without end.
    _isPending = false;
    // A copy: the callback may store another in its place.
    if (const std::function<void()> action = _action)
        action();
}

void AnimationEventBase::RunPendingAction()
{
    if (_isPending)
        OnAnimationEventTriggered();
}

bool AnimationEventBase::OnAnimationEvent(std::string_view functionName)
{
    if (functionName != "OnAnimationEventTriggered")
        return false;
    OnAnimationEventTriggered();
    return true;
}

} // namespace Orvane
