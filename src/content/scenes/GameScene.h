#pragma once

namespace Engine {
class Scene;
} // namespace Engine

namespace Orvane::Content {

/// The scene of one game, reloaded for every level: the game, level, menu and camera services, the cameras and the
/// five menus.
void BuildGameScene(Engine::Scene& scene);

} // namespace Orvane::Content
