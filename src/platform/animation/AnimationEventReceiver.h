#pragma once

#include <string_view>

namespace Engine {

/// A component that handles clip events on its object, by the names of their handlers.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;

    /// Runs the handler of this name and says whether there is one.
    virtual bool OnAnimationEvent(std::string_view functionName) = 0;
};

} // namespace Engine
