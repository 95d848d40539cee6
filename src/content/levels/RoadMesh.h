#pragma once

/// The road along a track: a surface of the road's width in tiles of two tones, with white lines near its edges and a
/// striped kerb on each side, in the track's own space. The tiles pass under the runner, which is what shows its speed.

#include <memory>

namespace Engine {
class Mesh;
class SplineTrack;
} // namespace Engine

namespace Orvane::Content {

struct Palette;

/// Where the road's surface lies, below the track: what stands on the track is never buried in it.
inline constexpr float RoadSurfaceHeight = -0.02f;
/// The kerb's width beyond the road on each side.
inline constexpr float RoadKerbWidth = 0.35f;
/// How far the kerb's outer face reaches below the track: down to the ground.
inline constexpr float RoadKerbDepth = 0.5f;

std::shared_ptr<Engine::Mesh> RoadMesh(const Engine::SplineTrack& track, float width, const Palette& palette);

} // namespace Orvane::Content
