#pragma once

/// Runs one stored callback when an animation clip's event "OnAnimationEventTriggered" comes: the hit frame of an
/// attack. It sits beside the animator of the body whose clips carry the event.

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/scene/Component.h"

#include <functional>

namespace Orvane {

class AnimationEventBase : public Engine::Component, public Engine::AnimationEventReceiver {
public:
    /// Stores the callback in place of the one before. A callback whose event has not come yet runs first, so that
    /// no blow that was struck goes missing.
    void InitAction(std::function<void()> action);

    /// Runs the stored callback, when there is one. It stays stored after it ran, until it is replaced.
    void OnAnimationEventTriggered();

    /// Runs the stored callback now if its event has not come yet.
    void RunPendingAction();
    bool HasPendingAction() const { return _isPending; }

    bool OnAnimationEvent(std::string_view functionName) override;

private:
    std::function<void()> _action;
    bool _isPending = false;
};

} // namespace Orvane
