#pragma once

#include "interface/menus/MenuService.h"
#include "interface/panels/PanelService.h"
#include "levels/menus/FlowServices.h"
#include "levels/menus/GamePlayMenu.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "support/EngineTest.h"

#include <vector>

namespace Orvane::Tests {

/// Starts the game as the game state service does: the gameplay menu replaces the others.
class FakeGameService final : public GameSystem::GameService {
public:
    void StartGame() override
    {
        startTimes.push_back(Engine::Time::Now());
        Vyra::GetService<MenuSystem::MenuService>()->Show<MenuSystem::GamePlayMenu>(std::nullopt, std::nullopt, true);
    }

    std::vector<double> startTimes;
};

class FakeLevelService final : public LevelSystem::LevelService {
public:
    int CurrentLevelNumber() const override { return currentLevelNumber; }

    int currentLevelNumber = 0;
};

/// Writes the reloads down instead.
class FakeSceneService final : public SceneSystem::SceneService {
public:
    void LoadGameScene(bool showAds) override
    {
        loadTimes.push_back(Engine::Time::Now());
        withAds.push_back(showAds);
    }

    void CleanAndReload() override { ++reloads; }

    std::vector<double> loadTimes;
    std::vector<bool> withAds;
    int reloads = 0;
};

} // namespace Orvane::Tests

namespace Testing {

/// A game scene's interface: the panel and menu services on a canvas, and the game flow's services beside them.
class MenuTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        GameObject& root = NewObject("Interface");
        root.AddComponent<Ui::Canvas>();
        root.AddComponent<Orvane::PanelSystem::PanelService>();
        menus = root.AddComponent<Orvane::MenuSystem::MenuService>();
        GameObject& services = NewObject("Services");
        game = services.AddComponent<Orvane::Tests::FakeGameService>();
        levels = services.AddComponent<Orvane::Tests::FakeLevelService>();
        scenes = services.AddComponent<Orvane::Tests::FakeSceneService>();
        gamePlay = MakeMenu<Orvane::MenuSystem::GamePlayMenu>("GamePlayMenu", [](GameObject&, auto&) {});
    }

    /// A menu under the interface's canvas, built whole before it wakes.
    template <class T, class Extra>
    T& MakeMenu(const std::string& name, Extra extra)
    {
        return Template<T>(name,
                           [&](GameObject& root) -> T& {
                               T& menu = root.AddComponent<T>();
                               extra(root, menu);
                               return menu;
                           })
            .Instantiate(menus->GetTransform());
    }

    double FrameSeconds() const { return 1.0 / framesPerSecond; }

    Ref<Orvane::MenuSystem::MenuService> menus;
    Ref<Orvane::Tests::FakeGameService> game;
    Ref<Orvane::Tests::FakeLevelService> levels;
    Ref<Orvane::Tests::FakeSceneService> scenes;
    Ref<Orvane::MenuSystem::GamePlayMenu> gamePlay;
};

} // namespace Testing
