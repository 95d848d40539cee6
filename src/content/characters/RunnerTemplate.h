#pragma once

/// The player's template: its follower, body, collider, states and settings, tuned in data/tuning/runner.json.

#include "gameplay/characters/Player.h"
#include "platform/Scene.h"

namespace Orvane::Content {

Engine::Template<Player> RunnerTemplate(int startLevel);

} // namespace Orvane::Content
