#pragma once

/// The look of the level bars over the characters' heads: a rounded pill with a dark outline, blue for the runner and
/// red for the enemies and the boss, from the "levelBars" entry of "data/tuning/menus.json".

#include "platform/math/Vector.h"

#include <memory>

namespace Engine {
class Mesh;
} // namespace Engine

namespace Orvane::Content {

/// Facing -z, as a quad does, centred on its origin, with its outline just behind it.
std::shared_ptr<Engine::Mesh> LevelBarMesh(Engine::Vector2 size, bool isPlayer);

} // namespace Orvane::Content
