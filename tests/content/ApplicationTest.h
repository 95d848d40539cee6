#pragma once

#include "content/Content.h"
#include "core/save/SaveService.h"
#include "levels/game/GameService.h"
#include "levels/level/LevelService.h"
#include "levels/scenes/SceneService.h"
#include "support/EngineTest.h"

namespace Testing {

/// The whole application, started from its first scene as the game's programs start it.
class ApplicationTest : public EngineTest {
protected:
    void Configure(Runtime& runtime) override { Orvane::Content::Register(runtime); }

    static Ref<Orvane::GameSystem::GameService> Game();
    static Ref<Orvane::LevelSystem::LevelService> Levels();
    static Ref<Orvane::SceneSystem::SceneService> SceneLoader();

    /// The id of the level being played, or "" while none is.
    static std::string LevelId();
    static int Counter();

    /// The classes of the menus and of the loading panel that are up: appearing or visible, and not disappearing. The
    /// panels that show over them, the currency and the tutorials, are left out.
    static std::vector<std::string> PanelsUp();

    /// No panel is appearing or disappearing.
    static bool PanelsAreSettled();

    /// Runs until a game of a level is loaded, its loading panel gone and its home menu up.
    [[nodiscard]] bool RunUntilReady(double seconds = 30);
};

} // namespace Testing
