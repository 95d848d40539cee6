#pragma once

/// What a player sees on the road ahead of the runner: each thing's stretch along the runner's way and across it,
/// what passing through it would do, and where the road forks, what stands along each branch.

#include <optional>
#include <vector>

namespace Orvane {
class Player;
} // namespace Orvane

namespace Playtest {

struct Sighting {
    float nearDistance = 0; ///< Along the runner's way, from the runner.
    float farDistance = 0;
    float left = 0; ///< Across the road, from its middle.
    float right = 0;
    /// Where the thing itself stands across the road, which its colliders' stretch may not centre on.
    float middle = 0;
    /// What the runner's level gains by passing through it: negative for a gate that takes away.
    int gain = 0;
    /// It knocks the runner down or kills it.
    bool isHazard = false;
    /// Its gain counts only close to its middle: an enemy is struck by a ray straight ahead.
    bool isNarrow = false;
    /// One of a group of doors side by side, of which the runner passes exactly one.
    bool isGate = false;
    /// The level on an enemy's bar, which the runner must reach to beat it; 0 for anything else.
    int strength = 0;
    /// The boss at the end of the way, whom the runner must beat to win.
    bool isBoss = false;
};

/// One way out of a fork: the offsets at the fork that take it, and what stands along it.
struct Branch {
    float min = 0;
    float max = 0;
    /// Distances count from the runner, through the fork.
    std::vector<Sighting> road;
};

struct Fork {
    float distance = 0; ///< Along the runner's track, from the runner.
    std::vector<Branch> branches;
};

struct RoadAhead {
    /// The runner's own track, up to the next fork or `reach`.
    std::vector<Sighting> road;
    /// The next fork within `reach`, with each branch seen as far as `sight` from the runner.
    std::optional<Fork> fork;
};

/// The gates, enemies, obstacles and pickups ahead of the runner, the boss among them on a branch.
RoadAhead LookAhead(Orvane::Player& player, float reach, float sight);

} // namespace Playtest
