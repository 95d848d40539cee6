#pragma once

/// The road along a track: a surface of the road's width in tiles of two tones, with white lines near its edges and a
/// striped kerb on each side, in the track's own space. The tiles pass under the runner, which is what shows its speed.

#include <memory>
#include <vector>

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

/// The road's mesh in pieces along the track, so that what the camera cannot see is not drawn, made a piece at a time.
/// `others` are the level's other tracks: where a kerb would cross the road of one of them, as where a branch leaves
/// its track, the kerb is left out. The `layer`th road of a level lies a hair below the one before, so that where two
/// roads overlap the first one shows.
class RoadPieces {
public:
    RoadPieces(const Engine::SplineTrack& track, float width, const Palette& palette,
               const std::vector<const Engine::SplineTrack*>& others = {}, int layer = 0);

    int Count() const;
    /// Null for a piece with nothing in it.
    std::shared_ptr<Engine::Mesh> Piece(int index) const;

private:
    struct Shape;

    std::shared_ptr<const Shape> _shape;
    const Palette& _palette;
    float _half;
    float _surface;
};

} // namespace Orvane::Content
