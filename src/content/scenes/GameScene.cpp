#include "content/scenes/GameScene.h"

#include "content/audio/GameSounds.h"
#include "content/audio/MusicCue.h"
#include "content/hud/SettingsButtonTemplate.h"
#include "content/menus/MenuTemplates.h"
#include "content/tutorials/TutorialTemplates.h"
#include "interface/menus/MenuService.h"
#include "interface/music/MusicType.h"
#include "interface/tutorials/TutorialService.h"
#include "levels/cameras/CameraService.h"
#include "levels/game/GameService.h"
#include "levels/level/LevelService.h"
#include "platform/Cameras.h"
#include "platform/Render.h"
#include "platform/assets/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

namespace Orvane::Content {

namespace {

/// The layer of what only the interface camera draws.
constexpr int InterfaceLayer = 5;

/// The main camera, which the brain drives from the live virtual camera, and the interface camera stacked over it.
void BuildCameras(Engine::Scene& scene)
{
    Engine::GameObject& main = scene.CreateObject("Main Camera", {0, 6, -9});
    main.SetTag("MainCamera");
    main.GetTransform().SetLocalEulerAngles({25, 0, 0});
    // Everything but what only the interface camera draws. The fog hides everything before the far plane, which
    // spares drawing the far end of a level.
    Engine::Camera& world = main.AddComponent<Engine::Camera>();
    world.cullingMask = Engine::AllLayers & ~Engine::MaskOf(InterfaceLayer);
    world.farClipPlane = 190;
    // A death is seen at once, before the fail menu comes up over it; the level's rig names its death camera so.
    main.AddComponent<Engine::CameraBrain>().customBlends.push_back(
        {std::string(Engine::CameraBrain::AnyCamera), "DeathCamera", {Engine::Ease::InOutSine, 0.7f}});

    Engine::GameObject& ui = scene.CreateObject("UI Camera");
    ui.SetTag("UICamera");
    Engine::Camera& overlay = ui.AddComponent<Engine::Camera>();
    overlay.renderType = Engine::CameraRenderType::Overlay;
    overlay.clearFlags = Engine::CameraClear::Depth;
    // It draws the interface alone: the world is the main camera's.
    overlay.cullingMask = Engine::MaskOf(InterfaceLayer);
}

} // namespace

void BuildGameScene(Engine::Scene& scene)
{
    BuildCameras(scene);

    Engine::GameObject& services = scene.CreateObject("Services");
    services.AddComponent<GameSystem::GameService>();
    services.AddComponent<CameraSystem::CameraService>();
    auto& levels = services.CreateChild("Level").AddComponent<LevelSystem::LevelService>();
    levels.levelSetup = Engine::Resources::Load<LevelSystem::LevelSetup>("VyraLevelSetup");

    Engine::GameObject& menus = scene.CreateObject("Menus");
    menus.AddComponent<Engine::Ui::CanvasScaler>().screenMatchMode = Engine::Ui::CanvasScaler::ScreenMatchMode::Expand;
    menus.AddComponent<Engine::Ui::Canvas>();
    menus.AddComponent<MenuSystem::MenuService>();
    HomeMenuTemplate().Instantiate(menus.GetTransform());
    GamePlayMenuTemplate().Instantiate(menus.GetTransform());
    PauseMenuTemplate().Instantiate(menus.GetTransform());
    GameWonMenuTemplate().Instantiate(menus.GetTransform());
    GameFailMenuTemplate().Instantiate(menus.GetTransform());

    // Over the menus, so that a level's bubble shows while it is played; it goes with the level.
    Engine::GameObject& tutorials = scene.CreateObject("Tutorials");
    tutorials.AddComponent<Engine::Ui::CanvasScaler>().screenMatchMode =
        Engine::Ui::CanvasScaler::ScreenMatchMode::Expand;
    tutorials.AddComponent<Engine::Ui::Canvas>().sortingOrder = 1;
    tutorials.AddComponent<TutorialSystem::TutorialService>().handTutorialPrefabs = TutorialTemplates();

    Engine::GameObject& hud = scene.CreateObject("Hud");
    hud.AddComponent<Engine::Ui::CanvasScaler>().screenMatchMode = Engine::Ui::CanvasScaler::ScreenMatchMode::Expand;
    hud.AddComponent<Engine::Ui::Canvas>().sortingOrder = 10;
    SettingsButtonTemplate().Instantiate(hud.GetTransform());

    Engine::GameObject& audio = scene.CreateObject("Audio");
    audio.AddComponent<MusicCue>().musicName = std::string(MusicSystem::MusicType::Common::GamePlay);
    audio.AddComponent<GameSounds>();

    // Behind the loading panel, over the frames that the scene's load now takes.
    levels.PrepareLevel();
}

} // namespace Orvane::Content
