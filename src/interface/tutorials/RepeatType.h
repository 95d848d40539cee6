#pragma once

/// How a hand tutorial loops its gesture.

namespace Orvane::TutorialSystem {

enum class RepeatType {
    /// The hand stays and presses again.
    PingPong = 0,
    /// Each pass fades the hand in and out.
    Restart = 1,
};

} // namespace Orvane::TutorialSystem
