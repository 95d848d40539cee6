#pragma once

/// The physics layers that the gameplay's rays and contacts tell apart.

namespace Orvane::Layers {

/// The road and the scenery.
inline constexpr int Default = 0;
/// The triggers that the runner touches: gates, dividers, pickups, obstacles, walls, columns, the finish line and the
/// platform's entry.
inline constexpr int TrackObjects = 8;
/// What a hit throws about: a wall's bricks and a saw knocked off the road.
inline constexpr int Debris = 9;
/// The bodies of enemies and the boss, which the player's attack ray looks for.
inline constexpr int Enemies = 10;
/// The runner's body, which the enemies' attack rays look for.
inline constexpr int Player = 11;
/// The limbs of ragdolls, which no ray looks for.
inline constexpr int Ragdoll = 12;

} // namespace Orvane::Layers
