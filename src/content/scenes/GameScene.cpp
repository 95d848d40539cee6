#include "content/scenes/GameScene.h"

#include "interface/menus/MenuService.h"
#include "levels/game/GameService.h"
#include "levels/level/LevelService.h"
#include "levels/menus/GameFailMenu.h"
#include "levels/menus/GamePlayMenu.h"
#include "levels/menus/GameWonMenu.h"
#include "levels/menus/HomeMenu.h"
#include "levels/menus/PauseMenu.h"
#include "levels/menus/RetryButtonHandler.h"
#include "platform/assets/Resources.h"
#include "platform/scene/Scene.h"

namespace Orvane::Content {

void BuildGameScene(Engine::Scene& scene)
{
    Engine::GameObject& services = scene.CreateObject("Services");
    services.AddComponent<GameSystem::GameService>();
    services.AddComponent<MenuSystem::MenuService>();
    services.CreateChild("Level").AddComponent<LevelSystem::LevelService>().levelSetup =
        Engine::Resources::Load<LevelSystem::LevelSetup>("VyraLevelSetup");

    Engine::GameObject& menus = scene.CreateObject("Menus");
    menus.CreateChild("HomeMenu").AddComponent<MenuSystem::HomeMenu>();
    menus.CreateChild("GamePlayMenu").AddComponent<MenuSystem::GamePlayMenu>();
    menus.CreateChild("PauseMenu").AddComponent<MenuSystem::PauseMenu>();
    menus.CreateChild("GameWonMenu").AddComponent<MenuSystem::GameWonMenu>();
    Engine::GameObject& failMenu = menus.CreateChild("GameFailMenu");
    failMenu.AddComponent<MenuSystem::GameFailMenu>();
    failMenu.CreateChild("RetryButton").AddComponent<StandardUiComponents::RetryButtonHandler>();
}

} // namespace Orvane::Content
