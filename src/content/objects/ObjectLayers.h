#pragma once

/// The layers of the track objects' colliders.

namespace Orvane::Content::ObjectLayers {

/// The triggers that the runner touches: gates, dividers, pickups, obstacles, walls, columns, the finish line and the
/// platform's entry.
inline constexpr int TrackObjects = 8;
/// What a hit throws about: a wall's bricks and a saw knocked off the road.
inline constexpr int Debris = 9;

} // namespace Orvane::Content::ObjectLayers
