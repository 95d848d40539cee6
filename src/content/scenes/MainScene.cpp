#include "content/scenes/MainScene.h"

#include "content/menus/MenuTemplates.h"
#include "core/application/ApplicationService.h"
#include "core/data/DataService.h"
#include "core/score/ScoreService.h"
#include "interface/panels/PanelService.h"
#include "levels/scenes/SceneService.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

namespace Orvane::Content {

void BuildMainScene(Engine::Scene& scene)
{
    Engine::GameObject& services = scene.CreateObject("Services");
    services.AddComponent<ApplicationSystem::ApplicationService>();
    services.AddComponent<DataSystem::DataService>();
    services.AddComponent<Services::ScoreService>();
    services.AddComponent<SceneSystem::SceneService>();

    Engine::GameObject& interface = scene.CreateObject("Interface");
    interface.AddComponent<Engine::Ui::CanvasScaler>();
    interface.AddComponent<Engine::Ui::Canvas>();
    interface.AddComponent<PanelSystem::PanelService>();
    LoadingPanelTemplate().Instantiate(interface.GetTransform());
}

} // namespace Orvane::Content
