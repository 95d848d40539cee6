#pragma once

/// The game state, level and scene services that the menus call: their own headers once they are in the tree, and
/// until then a stand-in for the part of them that the menus use. Never both, or two definitions of one service would
/// build and then fail at run time.

#if __has_include("levels/game/GameService.h")

#include "levels/game/GameService.h"
#include "levels/level/LevelService.h"
#include "levels/scenes/SceneService.h"

#else

#include "core/registry/BaseService.h"

namespace Orvane::GameSystem {

class GameService : public BaseService<GameService> {
public:
    static constexpr int ExecutionOrder = -99;

    virtual void StartGame() = 0;
};

} // namespace Orvane::GameSystem

namespace Orvane::LevelSystem {

class LevelService : public BaseService<LevelService> {
public:
    static constexpr int ExecutionOrder = -99;

    /// The saved counter, from 0; levels are shown to the player from 1.
    virtual int CurrentLevelNumber() const = 0;
};

} // namespace Orvane::LevelSystem

namespace Orvane::SceneSystem {

class SceneService : public BaseService<SceneService> {
public:
    static constexpr int ExecutionOrder = -99;

    virtual void LoadGameScene(bool showAds) = 0;
    virtual void CleanAndReload() = 0;
};

} // namespace Orvane::SceneSystem

#endif
