#pragma once

/// The menus' game flow on the game state, level and scene services themselves: a first scene for the scene service to
/// load, a game scene for it to reload, and the level counter in the save store.

#include "core/application/CoreStartHooks.h"
#include "core/data/DataService.h"
#include "core/registry/VyraSettings.h"
#include "levels/game/GameService.h"
#include "levels/level/LevelService.h"
#include "levels/scenes/SceneActivationHandler.h"
#include "levels/scenes/SceneService.h"
#include "platform/Runtime.h"
#include "platform/Time.h"
#include "platform/assets/Resources.h"

#include <vector>

namespace Orvane::Tests {

/// Notes the game starts, and each frame in which the scene service has begun to load the game scene.
class FlowWatcher final : public Engine::Component {
public:
    void LateUpdate() override
    {
        const auto scenes = Vyra::GetService<SceneSystem::SceneService>();
        const bool isLoading = scenes && scenes->IsSceneLoading(scenes->GameScene().ScenePath());
        if (isLoading && !_wasLoading)
            reloadTimes.push_back(Engine::Time::Now());
        _wasLoading = isLoading;
    }

    std::vector<double> startTimes;
    std::vector<double> reloadTimes;

private:
    bool _wasLoading = false;
};

class MenuFlow {
public:
    static void Configure(Engine::Runtime& runtime)
    {
        AddCoreStartHooks(runtime);
        for (const char* path : {"Scenes/Start.scene", "Scenes/Game.scene"}) {
            Engine::Scenes::Register(path, [](Engine::Scene& scene) {
                scene.CreateObject("Content").AddComponent<SceneSystem::SceneActivationHandler>();
            });
        }
        Engine::Resources::Register<VyraSettings>("VyraSettings", [] {
            auto settings = std::make_shared<VyraSettings>();
            settings->initialScene.SetScenePath("Scenes/Start.scene");
            settings->gameScene.SetScenePath("Scenes/Game.scene");
            return settings;
        });
    }

    void AddServices(Engine::GameObject& services)
    {
        services.AddComponent<DataSystem::DataService>();
        services.AddComponent<LevelSystem::LevelService>();
        services.AddComponent<SceneSystem::SceneService>();
        _game = services.AddComponent<GameSystem::GameService>();
        _watcher = services.AddComponent<FlowWatcher>();
        _game->OnGameStateChanged.Subscribe(*_watcher, [watcher = _watcher](GameSystem::GameState state) {
            if (state == GameSystem::GameState::Playing)
                watcher->startTimes.push_back(Engine::Time::Now());
        });
    }

    const std::vector<double>& StartTimes() const { return _watcher->startTimes; }
    /// When a reload of the game scene was asked for.
    const std::vector<double>& ReloadTimes() const { return _watcher->reloadTimes; }
    static void SetLevelNumber(int number)
    {
        Vyra::GetService<LevelSystem::LevelService>()->SetCurrentLevelNumber(number);
    }
    void RemoveGameService() { Engine::DestroyImmediate(*_game); }

private:
    Engine::Ref<GameSystem::GameService> _game;
    Engine::Ref<FlowWatcher> _watcher;
};

} // namespace Orvane::Tests
