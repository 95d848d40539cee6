#pragma once

/// The level bars that characters carry over their heads: a background with "Lv." and the level on it.

namespace Engine {
class GameObject;
}

namespace Orvane {
class EnemyProgressBar;
class PlayerProgressBar;
} // namespace Orvane

namespace Orvane::Content {

/// Adds a bar `height` above the character's origin. The player's bar, which holds the level that fights go by.
PlayerProgressBar& AddPlayerLevelBar(Engine::GameObject& character, float height);
/// An enemy's or the boss's, which only shows its health.
EnemyProgressBar& AddEnemyLevelBar(Engine::GameObject& character, float height);

} // namespace Orvane::Content
