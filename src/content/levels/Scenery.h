#pragma once

/// The land around a level's road: a ground of gentle colour, trees, bushes and rocks beside the road, hills further
/// out and clouds above, all in the level's palette. None of it comes near enough to any track to crowd the road, and
/// it is put together into one mesh for each stretch of the level, so that a stretch costs one draw call a material.

#include <cstdint>
#include <vector>

namespace Engine {
class GameObject;
class SplineTrack;
class Stages;
} // namespace Engine

namespace Orvane::Content {

struct Palette;

/// Adds the steps that build the scenery under `parent`, the same for the same `seed`. Nothing is put within the
/// road's reach of any of `tracks`. The tracks, `parent` and `palette` must outlive the steps.
void PlanScenery(Engine::Stages& stages, Engine::GameObject& parent,
                 const std::vector<const Engine::SplineTrack*>& tracks, const Palette& palette, std::uint32_t seed);

} // namespace Orvane::Content
