#pragma once

/// The little horned devils that the enemies and the boss are: a round body with a tail, a face that goes from timid
/// to fierce, horns and pointed ears; and the pitchfork each of them carries.

#include "content/characters/RoundedMesh.h"

#include <memory>

namespace Orvane::Content {

/// What sets one devil apart from another.
struct Devil {
    Engine::Color body;
    Engine::Color belly;
    /// Of the torso, at size 1.
    Engine::Vector3 torso{0.29f, 0.29f, 0.25f};
    float head = 0.4f;
    float horns = 1;
    /// 0 a timid one, 1 a fierce one: brows, mouth and fangs.
    float menace = 0.5f;
    float limbs = 1;
};

inline constexpr Engine::Color DevilHorn = Engine::Color::Rgb(0xFFF0D2);

/// Adds the devil to `mesh`, on the bones of `Skeleton.h`; `blink` 1 shuts its eyes.
RoundedMesh& AddDevil(RoundedMesh& mesh, const Devil& devil, float blink);

/// The pitchfork, its grip at the origin and its tines up along +y.
std::shared_ptr<Engine::Mesh> PitchforkMesh(float size);
/// How far the tines reach above the grip, at size 1.
inline constexpr float PitchforkReach = 1.05f;

} // namespace Orvane::Content
