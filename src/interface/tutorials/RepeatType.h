#pragma once

/// How a hand tutorial loops its gesture.

namespace Orvane::TutorialSystem {

enum class RepeatType {
    /// The hand stays and presses again.
    PingPong = 0,
    /// Each pass fades the hand in and out.
    Restart = 1,
};

/// The kinds of gesture; nothing reads it.
enum class TutorialType { Tap = 1, EightMove = 2, SlideToStart = 3, Swipe = 4, TapRandomPosition = 5 };

} // namespace Orvane::TutorialSystem
