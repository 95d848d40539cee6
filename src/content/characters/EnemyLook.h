#pragma once

/// The enemies: devils whose colour, build, horns and face follow their value, so that a weak one reads as weak.

#include "content/characters/CharacterTuning.h"

#include <memory>

namespace Engine {
class Mesh;
}

namespace Orvane::Content {

struct Skeleton;

namespace EnemyLook {

/// An enemy of that step, on a skeleton of any size.
std::shared_ptr<Engine::Mesh> Body(const Skeleton& skeleton, float size, const EnemyStep& step);

} // namespace EnemyLook

} // namespace Orvane::Content
