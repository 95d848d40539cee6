#pragma once

/// What a player sees on the road ahead of the runner: each thing's stretch along the runner's track and across it,
/// and what passing through it would do.

#include <vector>

namespace Orvane {
class Player;
} // namespace Orvane

namespace Playtest {

struct Sighting {
    float nearDistance = 0; ///< Along the runner's track, from the runner.
    float farDistance = 0;
    float left = 0; ///< Across the road, from its middle.
    float right = 0;
    /// What the runner's level gains by passing through it: negative for a gate that takes away.
    int gain = 0;
    /// It knocks the runner down or kills it.
    bool isHazard = false;
    /// Its gain counts only close to its middle: an enemy is struck by a ray straight ahead.
    bool isNarrow = false;
};

/// The gates, enemies, obstacles and pickups ahead of the runner and no farther than `reach`.
std::vector<Sighting> LookAhead(Orvane::Player& player, float reach);

} // namespace Playtest
