#pragma once

/// The enemies and the boss: horned little devils with a tail, whose colour, build and horns follow their value, and
/// the pitchfork each of them carries.

#include "content/characters/CharacterTuning.h"

#include <memory>

namespace Engine {
class Mesh;
}

namespace Orvane::Content {

struct Skeleton;

namespace FoeLook {

/// An enemy of that look, on a skeleton of any size.
std::shared_ptr<Engine::Mesh> Enemy(const Skeleton& skeleton, float size, const EnemyLook& look);
/// The boss: broad and heavy, with great horns, shoulder spikes and a crown.
std::shared_ptr<Engine::Mesh> Boss(const Skeleton& skeleton, float size, const BossTuning& tuning);

/// The pitchfork, its grip at the origin and its tines up along +y.
std::shared_ptr<Engine::Mesh> Pitchfork(float size);
/// How far the tines reach above the grip, at size 1.
inline constexpr float PitchforkReach = 1.05f;

} // namespace FoeLook

} // namespace Orvane::Content
