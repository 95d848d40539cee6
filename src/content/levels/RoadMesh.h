#pragma once

/// The road along a track: a flat surface of the road's width with a low kerb on each edge, in the track's own space.

#include <memory>

namespace Engine {
class Mesh;
class SplineTrack;
} // namespace Engine

namespace Orvane::Content {

std::shared_ptr<Engine::Mesh> RoadMesh(const Engine::SplineTrack& track, float width);

} // namespace Orvane::Content
