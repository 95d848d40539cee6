#pragma once

/// Loads scenes beside each other on numbered layers: a load on a layer first unloads what this service loaded on that
/// layer and above. A load can run behind the loading panel, which hides once the new scene reports itself activated
/// or after a five-second fallback. It loads the initial scene when it starts and reloads the game scene on request.

#include "core/registry/BaseService.h"
#include "core/scenes/SceneReference.h"
#include "platform/Tasks.h"
#include "platform/object/Event.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Scene;
} // namespace Engine

namespace Orvane::SceneSystem {

class SceneService final : public BaseService<SceneService> {
public:
    static constexpr int ExecutionOrder = -99;

    static constexpr float ActivationFallbackSeconds = 5;

    const SceneReference& MainScene();
    const SceneReference& InitialScene();
    const SceneReference& GameScene();
    const SceneReference& MetaScene();

    /// When set, a returning player's game scene loads the meta scene in place of a level.
    bool ShouldLoadMetaScene() const { return _shouldLoadMetaScene; }
    void SetShouldLoadMetaScene(bool value) { _shouldLoadMetaScene = value; }
    /// Ends the loading panel's wait. One flag for all loads.
    bool IsSceneActivated() const { return _isSceneActivated; }
    void SetIsSceneActivated(bool value) { _isSceneActivated = value; }

    void Initialize() override;
    void DeInitialize() override;

    void LoadInitialScene();
    /// Refused, with a line in the log, while a scene of that name is loading: it counts as loading from this call.
    void LoadScene(const std::string& sceneName, int sceneOrderIndex, bool showLoading);
    void LoadGameScene(bool showAds);
    /// Takes every pooled object back and reloads the game scene behind the loading panel.
    void CleanAndReload();
    void LoadMetaScene(bool withGameScene);
    /// Unloads what this service loaded on the layer and above, newest first.
    void UnloadLayers(int sceneOrderIndex);

    bool IsSceneLoading(std::string_view sceneNameOrPath) const;
    bool IsAnySceneLoading() const { return !_loadingScenes.empty(); }
    bool IsSceneOpen(std::string_view sceneNameOrPath) const;
    static bool IsSceneValid(std::string_view sceneNameOrPath);

    /// Waits so much game time, which stands still while the time scale is 0, then calls back. It ends silently with
    /// the service.
    Engine::Task WaitUntilAsync(float durationInSeconds, std::function<void()> callBack);

    const std::vector<std::string>& ActiveScenes() const { return _activeScenes; }

    Engine::Event<Engine::Scene&> OnSceneLoaded;
    Engine::Event<Engine::Scene&> OnSceneUnLoaded;
    Engine::Event<Engine::Scene&> OnGameSceneLoaded;
    Engine::Event<Engine::Scene&> OnGameSceneUnLoaded;

private:
    /// One of the settings' scenes; none without settings.
    const SceneReference& Reference(const SceneReference& (VyraSettings::*scene)() const);
    void StartLoad(const std::string& sceneName, int sceneOrderIndex, bool showLoading);
    Engine::Task LoadWithoutPanel(std::string sceneName, int sceneOrderIndex);
    Engine::Task LoadWithPanel(std::string sceneName, int sceneOrderIndex);
    Engine::Task Unload(int sceneOrderIndex);
    void OnAnySceneLoaded(Engine::Scene& scene);
    void OnAnySceneUnLoaded(Engine::Scene& scene);

    std::vector<std::string> _activeScenes;
    std::vector<std::string> _loadingScenes;
    std::vector<Engine::CompletionSource<>> _loadingOperations;
    bool _shouldLoadMetaScene = false;
    bool _isSceneActivated = false;
};

} // namespace Orvane::SceneSystem
