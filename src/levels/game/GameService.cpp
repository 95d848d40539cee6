/*
 * Moves one attempt at a level through its states when the game or its menus ask for it. A start
 * or a result is reported first, then the counter is moved if the level is done with, then the new
 * state is raised, and the menu, where there is one, comes last. That order matters because the
 * report must name the level just played, while listeners to the state may already read the new
 * counter.
 */
#include "levels/game/GameService.h"

#include "core/data/DataService.h"
#include "framework/VyraFramework.h"
#include "interface/menus/MenuService.h"
#include "levels/level/LevelService.h"
#include "levels/menus/GameFailMenu.h"
#include "levels/menus/GamePlayMenu.h"
#include "levels/menus/GameWonMenu.h"
#include "levels/menus/HomeMenu.h"
#include "levels/menus/PauseMenu.h"

#include <climits>

namespace Orvane::GameSystem {

namespace {

/// What a report names: the saved counter and the id of the level being played, read before anything changes.
struct Played {
    int levelIndex = 0;
    std::string levelId;
};

// Without a level service this gives 0 and an empty id; with a service but no current level, the
// counter and an empty id. The id is copied, so it stays the same whatever changes afterwards.
Played CurrentLevel()
{
    const auto levels = Vyra::GetService<LevelSystem::LevelService>();
    if (!levels)
        return {};
    const auto& level = levels->CurrentLevel();
    return {levels->CurrentLevelNumber(), level ? level->ID() : std::string()};
}

void AdvanceLevelCounter()
{
    if (const auto levels = Vyra::GetService<LevelSystem::LevelService>()) {
        const int counter = levels->CurrentLevelNumber();
        // At INT_MAX the counter stays put, since adding 1 would overflow a signed int; otherwise
        // 7 becomes 8.
        levels->SetCurrentLevelNumber(counter == INT_MAX ? counter : counter + 1);
    }
}

/// Every other visible menu disappears first.
template <class Menu>
void ShowMenu()
{
    if (const auto menus = Vyra::GetService<MenuSystem::MenuService>())
        menus->Show<Menu>(std::nullopt, std::nullopt, true);
}

} // namespace

void GameService::SetCurrentGameState(GameState state)
{
    // Written before the event, so that listeners asking CurrentGameState see the new state.
    _currentGameState = state;
    OnGameStateChanged.Raise(state);
}

void GameService::Initialize()
{
    BaseService::Initialize();
    Engine::StartTask(*this, InitGame());
}

Engine::Task GameService::InitGame()
{
    SetCurrentGameState(GameState::Ready);
    // The menu service is looked up only after this wait, so one that registers later in the same
    // frame can still be found.
    co_await Engine::EndOfFrame();
    ShowMenu<MenuSystem::HomeMenu>();
}

void GameService::StartGame()
{
    const Played played = CurrentLevel();
    Framework::VyraFramework::OnGameStarted(played.levelIndex, played.levelId, "");
    if (const auto data = Vyra::GetService<DataSystem::DataService>())
        data->SetIsNewUser(false);
    SetCurrentGameState(GameState::Playing);
    ShowMenu<MenuSystem::GamePlayMenu>();
}

void GameService::PauseGame()
{
    SetCurrentGameState(GameState::Paused);
    ShowMenu<MenuSystem::PauseMenu>();
}

void GameService::ResumeGame()
{
    // Raises Playing again for a level already under way; LevelHandlerCore::StartLevel ignores the
    // repeat.
    SetCurrentGameState(GameState::Playing);
    ShowMenu<MenuSystem::GamePlayMenu>();
}

void GameService::WinGame()
{
    // Read before the counter moves: a win at counter 7 is reported as 7, and the counter is 8 by
    // the time Won is raised.
    const Played played = CurrentLevel();
    Framework::VyraFramework::OnGamePlayed(played.levelIndex, played.levelId, true, "", true);
    AdvanceLevelCounter();
    SetCurrentGameState(GameState::Won);
    ShowMenu<MenuSystem::GameWonMenu>();
}

void GameService::FailGame()
{
    // The counter is left alone, so the next attempt is at the same number.
    const Played played = CurrentLevel();
    Framework::VyraFramework::OnGamePlayed(played.levelIndex, played.levelId, false, "", true);
    SetCurrentGameState(GameState::Failed);
    ShowMenu<MenuSystem::GameFailMenu>();
}

void GameService::SkipGame()
{
    const Played played = CurrentLevel();
    // In any state but Playing a start is reported first; from Ready, for instance, the result
    // would otherwise have no start before it.
    if (_currentGameState != GameState::Playing)
        Framework::VyraFramework::OnGameStarted(played.levelIndex, played.levelId, "");
    Framework::VyraFramework::OnGamePlayed(played.levelIndex, played.levelId, false, "skipped", true);
    AdvanceLevelCounter();
    SetCurrentGameState(GameState::Skipped);
}

} // namespace Orvane::GameSystem
