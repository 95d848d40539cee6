#pragma once

/// The physics layers that the gameplay's rays and contacts tell apart.

namespace Orvane::Layers {

/// The road, the track objects and the runner.
inline constexpr int Default = 0;
/// The bodies of enemies and the boss, which the player's attack ray looks for.
inline constexpr int Enemies = 8;
/// The runner's body, which the enemies' attack rays look for.
inline constexpr int Player = 9;
/// The limbs of ragdolls, which no ray looks for.
inline constexpr int Ragdoll = 10;

} // namespace Orvane::Layers
