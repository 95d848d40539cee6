/*
 * Each load passes through StartLoad, which records the name and starts a routine. LoadWithPanel
 * wraps LoadWithoutPanel: it shows the panel, runs the plain load and waits for the activation
 * flag. The plain load clears the layer, loads the scene and makes it active. _activeScenes lists
 * finished loads in order, and a layer number is an index into it; _loadingScenes holds names from
 * request to completion, and _loadingOperations the engine loads still running. The engine's scene
 * events are passed on through the service's own.
 */
#include "levels/scenes/SceneService.h"

#include "core/registry/VyraSettings.h"
#include "interface/panels/LoadingPanel.h"
#include "interface/panels/PanelService.h"
#include "platform/Pool.h"
#include "platform/Time.h"
#include "platform/scene/Scenes.h"

#include <algorithm>

namespace Orvane::SceneSystem {

namespace {

/// The loads that start with the application wait for these frames to pass.
constexpr std::int64_t StartUpFrames = 3;

constexpr int GameLayer = 0;
constexpr int MetaLayer = 1;

// Handed out by reference when there are no settings, so it has to outlive the call.
const SceneReference NoScene;

Engine::Ref<PanelSystem::LoadingPanel> FindLoadingPanel()
{
    const auto panels = Vyra::GetService<PanelSystem::PanelService>();
    return panels ? panels->Get<PanelSystem::LoadingPanel>() : nullptr;
}

/// The text after the last "/" and before the last ".".
std::string_view FileName(std::string_view path)
{
    // The folder goes first, or a dot in it could cut the name: "a.b/Game" gives "Game", and
    // "levels/One.scene" gives "One".
    if (const std::size_t slash = path.rfind('/'); slash != std::string_view::npos)
        path.remove_prefix(slash + 1);
    if (const std::size_t dot = path.rfind('.'); dot != std::string_view::npos)
        path = path.substr(0, dot);
    return path;
}

} // namespace

// The argument points to a getter of VyraSettings, so the four scene lookups share one null check.
const SceneReference& SceneService::Reference(const SceneReference& (VyraSettings::*scene)() const)
{
    const auto settings = Settings();
    return settings ? (*settings.*scene)() : NoScene;
}

const SceneReference& SceneService::MainScene()
{
    return Reference(&VyraSettings::MainScene);
}

const SceneReference& SceneService::InitialScene()
{
    return Reference(&VyraSettings::InitialScene);
}

const SceneReference& SceneService::GameScene()
{
    return Reference(&VyraSettings::GameScene);
}

const SceneReference& SceneService::MetaScene()
{
    return Reference(&VyraSettings::MetaScene);
}

void SceneService::Initialize()
{
    BaseService::Initialize();
    // Subscribed before the first load is requested, so that its events are not missed.
    Engine::Scenes::OnLoaded().Subscribe(*this, &SceneService::OnAnySceneLoaded);
    Engine::Scenes::OnUnloaded().Subscribe(*this, &SceneService::OnAnySceneUnLoaded);
    LoadInitialScene();
}

void SceneService::DeInitialize()
{
    Engine::Scenes::OnLoaded().Unsubscribe(*this);
    Engine::Scenes::OnUnloaded().Unsubscribe(*this);
    BaseService::DeInitialize();
}

void SceneService::LoadInitialScene()
{
    // Goes straight to StartLoad, without LoadScene's check for a load under way.
    StartLoad(InitialScene().ScenePath(), GameLayer, true);
}

void SceneService::LoadScene(const std::string& sceneName, int sceneOrderIndex, bool showLoading)
{
    if (IsSceneLoading(sceneName)) {
        Engine::Log::Info(sceneName + " is already loading!");
        return;
    }
    StartLoad(sceneName, sceneOrderIndex, showLoading);
}

void SceneService::StartLoad(const std::string& sceneName, int sceneOrderIndex, bool showLoading)
{
    // From the request on, so that a second request cannot start a second load of the same scene.
    _loadingScenes.push_back(sceneName);
    StartRoutine(showLoading ? LoadWithPanel(sceneName, sceneOrderIndex)
                             : LoadWithoutPanel(sceneName, sceneOrderIndex));
}

void SceneService::LoadGameScene(bool /*showAds*/)
{
    CleanAndReload();
}

void SceneService::CleanAndReload()
{
    Engine::Pool::DespawnAll();
    LoadScene(GameScene().ScenePath(), GameLayer, true);
}

void SceneService::LoadMetaScene(bool withGameScene)
{
    if (withGameScene) {
        Engine::Pool::DespawnAll();
        // Only the game scene is loaded here; the flag stays set for that scene to bring in the
        // meta scene.
        _shouldLoadMetaScene = true;
        CleanAndReload();
    } else {
        LoadScene(MetaScene().ScenePath(), MetaLayer, true);
    }
}

void SceneService::UnloadLayers(int sceneOrderIndex)
{
    StartRoutine(Unload(sceneOrderIndex));
}

// Compares with the string the load was requested with, so a load requested by path is found by
// that path.
bool SceneService::IsSceneLoading(std::string_view sceneNameOrPath) const
{
    return std::ranges::find(_loadingScenes, sceneNameOrPath) != _loadingScenes.end();
}

bool SceneService::IsSceneOpen(std::string_view sceneNameOrPath) const
{
    return std::ranges::any_of(Engine::Scenes::Loaded(), [&](const Engine::Scene* scene) {
        return scene->Name() == sceneNameOrPath || scene->Path() == sceneNameOrPath;
    });
}

bool SceneService::IsSceneValid(std::string_view sceneNameOrPath)
{
    return std::ranges::any_of(Engine::Scenes::RegisteredPaths(), [&](const std::string& path) {
        return path == sceneNameOrPath || FileName(path) == sceneNameOrPath;
    });
}

Engine::Task SceneService::WaitUntilAsync(float durationInSeconds, std::function<void()> callBack)
{
    co_await Engine::Seconds(durationInSeconds);
    if (callBack)
        callBack();
}

Engine::Task SceneService::Unload(int sceneOrderIndex)
{
    // A negative layer counts as 0. With three active scenes, layer 1 unloads index 2, then index
    // 1, and leaves index 0.
    const auto first = std::size_t(std::max(0, sceneOrderIndex));
    // Nothing is unloaded when the layer is empty or its first scene is no longer open.
    if (first >= _activeScenes.size() || !IsSceneOpen(_activeScenes[first]))
        co_return;
    // The test comes before the decrement, so the unsigned index never wraps, even when first is
    // 0.
    for (std::size_t i = _activeScenes.size(); i-- > first;) {
        const std::string scene = _activeScenes[i];
        Engine::CompletionSource<> unloading = Engine::Scenes::UnloadAsync(scene);
        // Off the list before the wait, so that ActiveScenes does not name a scene on its way out.
        _activeScenes.erase(std::ranges::find(_activeScenes, scene));
        co_await Engine::Until([&unloading] { return unloading.IsDone(); });
    }
}

// The name is taken by value because the routine outlives the caller's string.
Engine::Task SceneService::LoadWithoutPanel(std::string sceneName, int sceneOrderIndex)
{
    // The old scenes leave the list before the new one is appended, so that its index can match
    // its layer: with one scene on layer 0, a load on layer 1 lands at index 1.
    co_await Unload(sceneOrderIndex);

    const auto stopLoading = [this, &sceneName] { _loadingScenes.erase(std::ranges::find(_loadingScenes, sceneName)); };
    // An unknown name ends here, after its layer has been cleared. Its entry has to be removed, or
    // LoadScene would go on refusing that name as already loading.
    if (!IsSceneValid(sceneName)) {
        Engine::Log::Info(sceneName + " is not a valid scene!");
        stopLoading();
        co_return;
    }

    Engine::CompletionSource<> loading = Engine::Scenes::LoadAsync(sceneName);
    _loadingOperations.push_back(loading);
    co_await loading;
    std::erase(_loadingOperations, loading);
    stopLoading();
    _activeScenes.push_back(sceneName);

    // Other loads started meanwhile.
    co_await Engine::Until([this] {
        return std::ranges::all_of(_loadingOperations, [](const auto& operation) { return operation.IsDone(); });
    });

    // Looked up only now, since the scene may have been unloaded during the wait.
    if (const Engine::Ref<Engine::Scene> scene = Engine::Scenes::Find(sceneName))
        Engine::Scenes::SetActive(*scene);
}

Engine::Task SceneService::LoadWithPanel(std::string sceneName, int sceneOrderIndex)
{
    // Holds back loads up to frame 3; from frame 4 on they pass at once.
    co_await Engine::While([] { return Engine::Time::FrameCount() <= StartUpFrames; });

    if (const Engine::Ref<PanelSystem::LoadingPanel> panel = FindLoadingPanel()) {
        if (!panel->IsVisible())
            panel->Appear();
        // A panel that goes away while appearing ends the wait too, through the null test.
        co_await Engine::Until([&panel] { return !panel || panel->IsVisible(); });
    }

    // Cleared before the load starts, so that a flag left by an earlier scene does not count and
    // the new scene can set it as it wakes.
    _isSceneActivated = false;
    // Never cancelled: one that outlives its load may end the wait of a later one early.
    Engine::StartTask(*this, WaitUntilAsync(ActivationFallbackSeconds, [this] { _isSceneActivated = true; }));

    co_await LoadWithoutPanel(sceneName, sceneOrderIndex);
    // The fallback's time runs during the unload and the load as well, so after a slow load the
    // flag can already be set.
    co_await Engine::Until([this] { return _isSceneActivated; });

    // Fetched again rather than kept, since the panel may have gone during the load.
    if (const Engine::Ref<PanelSystem::LoadingPanel> panel = FindLoadingPanel()) {
        panel->Disappear();
        co_await Engine::While([&panel] { return panel && panel->IsVisible(); });
    }
}

void SceneService::OnAnySceneLoaded(Engine::Scene& scene)
{
    // The game scene's own event is raised before the general one, and both are raised for it.
    if (scene.Path() == GameScene().ScenePath())
        OnGameSceneLoaded.Raise(scene);
    OnSceneLoaded.Raise(scene);
}

void SceneService::OnAnySceneUnLoaded(Engine::Scene& scene)
{
    if (scene.Path() == GameScene().ScenePath())
        OnGameSceneUnLoaded.Raise(scene);
    OnSceneUnLoaded.Raise(scene);
}

} // namespace Orvane::SceneSystem
