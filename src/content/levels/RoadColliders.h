#pragma once

/// The solid ground under a level: boxes that follow the road, so that what falls on it (ragdolls, bricks, a saw
/// knocked off its slot) lands and rests there, and a wide floor at the scenery's height for what leaves the road.

namespace Engine {
class GameObject;
class SplineTrack;
class Stages;
} // namespace Engine

namespace Orvane::Content {

/// The steps that put boxes on the default layer under the road of `track`, as children of `road`, a stretch of the
/// road a step. `road` and `track` must outlive the steps.
void PlanRoadColliders(Engine::Stages& stages, Engine::GameObject& road, const Engine::SplineTrack& track, float width);

/// Height of the ground that the road stands on.
inline constexpr float GroundHeight = -0.45f;

/// A floor on the default layer under all of the level, as a child of `parent`.
void AddGroundCollider(Engine::GameObject& parent);

} // namespace Orvane::Content
