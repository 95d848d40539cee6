#pragma once

/// The boss: a devil much larger than the others, broad and heavy, with great horns, spiked shoulders and a crown.

#include "content/characters/CharacterTuning.h"

#include <memory>

namespace Engine {
class Mesh;
}

namespace Orvane::Content {

struct Skeleton;

namespace BossLook {

std::shared_ptr<Engine::Mesh> Body(const Skeleton& skeleton, float size, const BossTuning& tuning);

} // namespace BossLook

} // namespace Orvane::Content
