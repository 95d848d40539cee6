#pragma once

/// How a flying piece flies in two steps: it spreads out in a direction, then moves to its target.

#include "platform/Math.h"
#include "platform/tween/Ease.h"

#include <optional>

namespace Orvane::VyraFlow {

class TwoStepMovementSettings {
public:
    float Delay = 0;
    float SpreadTime = 1;
    /// The spread's length is drawn between these.
    float SpreadMinSpeed = 25;
    float SpreadMaxSpeed = 100;
    float MoveTime = 1;
    Engine::Vector2 SpreadDirection{0, 0};
    /// Unset: the tween library's own.
    std::optional<Engine::Ease> SpreadEaseType;
    std::optional<Engine::Ease> MoveEaseType;
};

} // namespace Orvane::VyraFlow
