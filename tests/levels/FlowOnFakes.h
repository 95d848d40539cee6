#pragma once

/// The menus' game flow on small fakes of the game state, level and scene services, while those are not in the tree.

#include "interface/menus/MenuService.h"
#include "levels/menus/FlowServices.h"
#include "levels/menus/GamePlayMenu.h"
#include "levels/menus/HomeMenu.h"
#include "platform/Runtime.h"
#include "platform/Tasks.h"
#include "platform/Time.h"

#include <vector>

namespace Orvane::Tests {

/// Shows the home menu at the end of its first frame and, on a start, the gameplay menu in place of the others.
class FakeGameService final : public GameSystem::GameService {
public:
    void Initialize() override
    {
        GameService::Initialize();
        Engine::StartTask(*this, ShowHome());
    }

    void StartGame() override
    {
        startTimes.push_back(Engine::Time::Now());
        Vyra::GetService<MenuSystem::MenuService>()->Show<MenuSystem::GamePlayMenu>(std::nullopt, std::nullopt, true);
    }

    std::vector<double> startTimes;

private:
    Engine::Task ShowHome()
    {
        co_await Engine::EndOfFrame();
        Vyra::GetService<MenuSystem::MenuService>()->Show<MenuSystem::HomeMenu>(std::nullopt, std::nullopt, true);
    }
};

class FakeLevelService final : public LevelSystem::LevelService {
public:
    int CurrentLevelNumber() const override { return currentLevelNumber; }

    int currentLevelNumber = 0;
};

/// Writes the reloads down instead.
class FakeSceneService final : public SceneSystem::SceneService {
public:
    void LoadGameScene(bool /*showAds*/) override { CleanAndReload(); }
    void CleanAndReload() override { reloadTimes.push_back(Engine::Time::Now()); }

    std::vector<double> reloadTimes;
};

class MenuFlow {
public:
    static void Configure(Engine::Runtime& /*runtime*/) {}

    void AddServices(Engine::GameObject& services)
    {
        _levels = services.AddComponent<FakeLevelService>();
        _scenes = services.AddComponent<FakeSceneService>();
        _game = services.AddComponent<FakeGameService>();
    }

    const std::vector<double>& StartTimes() const { return _game->startTimes; }
    /// When a reload of the game scene was asked for.
    const std::vector<double>& ReloadTimes() const { return _scenes->reloadTimes; }
    void SetLevelNumber(int number) { _levels->currentLevelNumber = number; }
    void RemoveGameService() { Engine::DestroyImmediate(*_game); }

private:
    Engine::Ref<FakeGameService> _game;
    Engine::Ref<FakeLevelService> _levels;
    Engine::Ref<FakeSceneService> _scenes;
};

} // namespace Orvane::Tests
