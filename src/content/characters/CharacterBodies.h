#pragma once

/// Dresses the runner, the enemies and the boss: their skeletons and animators, ragdolls, level bars, upgrade stages
/// and effects.

namespace Engine {
class GameObject;
}

namespace Orvane {
class Boss;
class Enemy;
class Player;
} // namespace Orvane

namespace Orvane::Content {

/// `root` is the player's object, which already has its follower, its death and animation components, and its skin
/// with the main collider.
void DressRunner(Engine::GameObject& root, Player& player);

/// `root` faces the runner, along -z; the enemy and the boss are on it.
void DressEnemy(Engine::GameObject& root, Enemy& enemy);
void DressBoss(Engine::GameObject& root, Boss& boss);

} // namespace Orvane::Content
