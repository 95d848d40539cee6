#pragma once

namespace Orvane::GameSystem {

/// Where one attempt at one level stands.
enum class GameState : int {
    Ready = 0, ///< The level is loaded and the home menu waits for the start.
    Playing = 1,
    Paused = 2,
    Won = 3,
    Failed = 4,
    Skipped = 5, ///< Skipped from the debug options.
};

/// "Ready", "Playing", ...
const char* ToString(GameState state);

} // namespace Orvane::GameSystem
