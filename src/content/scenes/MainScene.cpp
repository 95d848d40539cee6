#include "content/scenes/MainScene.h"

#include "core/application/ApplicationService.h"
#include "core/data/DataService.h"
#include "core/score/ScoreService.h"
#include "interface/panels/LoadingPanel.h"
#include "interface/panels/PanelService.h"
#include "levels/scenes/SceneService.h"
#include "platform/scene/Scene.h"

namespace Orvane::Content {

void BuildMainScene(Engine::Scene& scene)
{
    Engine::GameObject& services = scene.CreateObject("Services");
    services.AddComponent<ApplicationSystem::ApplicationService>();
    services.AddComponent<DataSystem::DataService>();
    services.AddComponent<Services::ScoreService>();
    services.AddComponent<PanelSystem::PanelService>();
    services.AddComponent<SceneSystem::SceneService>();

    scene.CreateObject("LoadingPanel").AddComponent<PanelSystem::LoadingPanel>();
}

} // namespace Orvane::Content
