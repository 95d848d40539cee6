#include "content/scenes/MainScene.h"

#include "content/interface/Interface.h"
#include "core/application/ApplicationService.h"
#include "core/data/DataService.h"
#include "core/score/ScoreService.h"
#include "interface/panels/PanelService.h"
#include "levels/scenes/SceneService.h"
#include "platform/scene/Scene.h"

namespace Orvane::Content {

namespace {

/// Above the menus of every game.
constexpr int LoadingSortingOrder = 100;

} // namespace

void BuildMainScene(Engine::Scene& scene)
{
    Engine::GameObject& services = scene.CreateObject("Services");
    services.AddComponent<ApplicationSystem::ApplicationService>();
    services.AddComponent<DataSystem::DataService>();
    services.AddComponent<Services::ScoreService>();
    services.AddComponent<SceneSystem::SceneService>();

    Engine::GameObject& interface = NewScreenCanvas(scene.CreateObject("Interface"), LoadingSortingOrder);
    interface.AddComponent<PanelSystem::PanelService>();
    BuildLoadingPanel(interface);
}

} // namespace Orvane::Content
