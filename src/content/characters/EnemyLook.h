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

/// From this far off an enemy is a few dozen pixels tall, and its body is drawn with half the segments.
constexpr float DistantFrom = 26;
/// The same body with half the segments and no blend shapes.
std::shared_ptr<Engine::Mesh> DistantBody(const Skeleton& skeleton, float size, const EnemyStep& step);

} // namespace EnemyLook

} // namespace Orvane::Content
