#pragma once

/// The kinds of gesture a hand tutorial shows, for game code that names them; nothing in the template reads it.

namespace Orvane::TutorialSystem {

enum class TutorialType { Tap = 1, EightMove = 2, SlideToStart = 3, Swipe = 4, TapRandomPosition = 5 };

} // namespace Orvane::TutorialSystem
