#pragma once

/// What the application is made of: its scenes, in the order of the build, its settings assets and its levels. The
/// game's programs and the tests start the application through this.

#include <string>

namespace Engine {
class Runtime;
} // namespace Engine

namespace Orvane::Content {

/// The scenes of the build, the first being the one the application starts in.
inline constexpr const char* MainScenePath = "Scenes/VyraMainScene.scene";
inline constexpr const char* GameScenePath = "Scenes/Game.scene";
inline constexpr const char* MetaScenePath = "Scenes/Meta.scene";

/// What a host may change in the application it registers.
struct ContentOptions {
    /// When given, this level file is the only level, whatever the level order says.
    std::string onlyLevelFile;
};

/// Registers the start-up steps, the scenes and the resources on a runtime that has not started. The first scene
/// registered is the one the game starts in.
void Register(Engine::Runtime& runtime, const ContentOptions& options = {});

} // namespace Orvane::Content
