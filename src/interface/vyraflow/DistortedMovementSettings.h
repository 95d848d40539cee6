#pragma once

/// How one flying piece homes in on its target: when it pops up, how fast it flies, and the sideways push that bends
/// its path and fades out.

#include "platform/Math.h"

namespace Orvane::VyraFlow {

class DistortedMovementSettings {
public:
    /// Made unit length (or left at zero) when it is used.
    Engine::Vector2 DistortionDirection{0, 0};
    /// Relative to the homing direction; it fades to 0 over the fade time.
    float DistortionMagnitude = 1;
    /// 0.1 s or less keeps the push at full strength for the whole flight.
    float DistortionFadeTime = 1;
    /// Canvas units a second at 60 frames a second: the step is per frame.
    float Speed = 1000;
    /// Seconds of game time before the piece pops up.
    float Delay = 0;
};

} // namespace Orvane::VyraFlow
