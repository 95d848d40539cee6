/*
 * Gives the application tests their view of the running game: its services, the current level, the
 * panels on screen and a wait for the ready state. The helpers look everything up afresh on each
 * call and keep nothing, so they can be polled while scenes load.
 */
#include "ApplicationTest.h"

#include "interface/menus/IMenu.h"
#include "interface/panels/LoadingPanel.h"
#include "interface/panels/PanelService.h"
#include "levels/handlers/ILevelHandler.h"
#include "levels/level/LevelBase.h"

#include <algorithm>

namespace Testing {

using namespace Orvane;

Ref<GameSystem::GameService> ApplicationTest::Game()
{
    // Gives null while the service is not registered, so callers that poll during a load must test
    // the result.
    return Vyra::HasService<GameSystem::GameService>() ? Vyra::GetService<GameSystem::GameService>() : nullptr;
}

Ref<LevelSystem::LevelService> ApplicationTest::Levels()
{
    return Vyra::HasService<LevelSystem::LevelService>() ? Vyra::GetService<LevelSystem::LevelService>() : nullptr;
}

Ref<SceneSystem::SceneService> ApplicationTest::SceneLoader()
{
    return Vyra::GetService<SceneSystem::SceneService>();
}

std::string ApplicationTest::LevelId()
{
    const auto levels = Levels();
    return levels && levels->CurrentLevel() ? levels->CurrentLevel()->ID() : std::string();
}

int ApplicationTest::Counter()
{
    return SaveSystem::SaveService::Get<int>("Vyra.LevelService.CurrentLevelNumber", 0);
}

std::vector<std::string> ApplicationTest::PanelsUp()
{
    std::vector<std::string> up;
    for (const auto& panel : FindComponents<PanelSystem::BasePanel>()) {
        // Cast by type, so classes derived from either one count too.
        const bool isScreen = panel.As<MenuSystem::IMenu>() || panel.As<PanelSystem::LoadingPanel>();
        if (isScreen && (panel->IsAppearing() || panel->IsVisible()) && !panel->IsDisappearing())
            up.push_back(TypeName(typeid(*panel)));
    }
    // Sorted so that a comparison with a fixed list does not depend on the order in which the
    // components were found.
    std::ranges::sort(up);
    return up;
}

bool ApplicationTest::PanelsAreSettled()
{
    return std::ranges::none_of(FindComponents<PanelSystem::BasePanel>(),
                                [](const auto& panel) { return panel->IsAppearing() || panel->IsDisappearing(); });
}

bool ApplicationTest::RunUntilReady(double seconds)
{
    return RunUntil(
        [] {
            const auto game = Game();
            const auto levels = Levels();
            // The list must equal HomeMenu alone, so a loading panel that is still up keeps the
            // wait going.
            return game && levels && levels->CurrentLevelHandler() &&
                   game->CurrentGameState() == GameSystem::GameState::Ready &&
                   PanelsUp() == std::vector<std::string>{"HomeMenu"};
        },
        seconds);
}

} // namespace Testing
