#pragma once

/// The templates of the enemies and the boss that a level file places, facing the runner as it comes along +z.

#include "gameplay/enemies/Boss.h"
#include "gameplay/enemies/Enemy.h"
#include "platform/scene/Template.h"

namespace Orvane::Content {

Engine::Template<Enemy> EnemyTemplate(int health);
/// Much larger than an enemy.
Engine::Template<Boss> BossTemplate(int health);

} // namespace Orvane::Content
