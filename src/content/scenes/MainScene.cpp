/*
 * Creates the objects that last for the whole run: the framework first, then the services, the
 * interface canvas, the audio and the popup canvas, with the finger overlay last. What covers what
 * is settled by the canvases' sorting orders: popups at 100 lie over the game scene's canvases,
 * which go no higher than 10, and the framework's popups at 2000 lie over both. Services that need
 * mixer groups or templates get them through their fields as soon as they are added.
 */
#include "content/scenes/MainScene.h"

#include "content/audio/GameAudio.h"
#include "content/feedback/FeedbackTemplates.h"
#include "content/finger/FingerOverlayTemplate.h"
#include "content/framework/FrameworkTemplates.h"
#include "content/menus/MenuTemplates.h"
#include "content/popups/PopupTemplates.h"
#include "core/application/ApplicationService.h"
#include "core/data/DataService.h"
#include "core/optimization/OptimizationService.h"
#include "core/score/ScoreService.h"
#include "framework/installers/VyraFrameworkInjectorInstaller.h"
#include "framework/popup/VyraPopupHandler.h"
#include "interface/feedback/FeedbackService.h"
#include "interface/music/MusicService.h"
#include "interface/panels/PanelService.h"
#include "interface/popups/PopupService.h"
#include "interface/sound/SoundService.h"
#include "levels/currency/CurrencyService.h"
#include "levels/scenes/SceneService.h"
#include "platform/audio/AudioMixer.h"
#include "platform/injection/SceneContext.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

namespace Orvane::Content {

namespace {

/// Above the loading panel: a forced update must be seen.
constexpr int FrameworkPopupsSortingOrder = 2000;

/// The framework's injector with its installers, the service installers first, and the scene's context.
void BuildFramework(Engine::Scene& scene)
{
    // The canvas has to exist before the injector's object is filled in, since its transform is
    // handed to the popup handler below as the parent for the framework's popups.
    Engine::GameObject& popups = scene.CreateObject("FrameworkPopups");
    popups.AddComponent<Engine::Ui::CanvasScaler>().screenMatchMode = Engine::Ui::CanvasScaler::ScreenMatchMode::Expand;
    popups.AddComponent<Engine::Ui::Canvas>().sortingOrder = FrameworkPopupsSortingOrder;

    Engine::GameObject& framework = scene.CreateObject("VyraFrameworkInjector");
    framework.AddComponent<Framework::Installers::VyraFrameworkInstaller>();
    auto& popupHandler = framework.AddComponent<Framework::Popup::VyraPopupHandlerInstaller>();
    popupHandler.popupHandlerSettings.transform = popups.GetTransform();
    popupHandler.popupHandlerSettings.popupTemplates = {UpdatePopupTemplate(), PopupInstanceIdTemplate()};
    // The prefabs given here are templates built in code, one each for the framework, the
    // analytics and the attribution object; the installer receives them before the scene's context
    // is added.
    auto& injector = framework.AddComponent<Framework::Installers::VyraFrameworkInjectorInstaller>();
    injector.vyraFrameworkPrefab = VyraFrameworkTemplate();
    injector.gameAnalyticsPrefab = GameAnalyticsTemplate();
    injector.adjustPrefab = AdjustTemplate();
    // Added last, when the installers on this object are all present and their settings filled in.
    // A new installer belongs above this line.
    framework.AddComponent<Engine::Injection::SceneContext>();
}

} // namespace

void BuildMainScene(Engine::Scene& scene)
{
    // Must stay the first call, so that the framework's injector comes ahead of the services and
    // panels created below.
    BuildFramework(scene);

    Engine::GameObject& services = scene.CreateObject("Services");
    services.AddComponent<ApplicationSystem::ApplicationService>();
    services.AddComponent<DataSystem::DataService>();
    services.AddComponent<Services::ScoreService>();
    services.AddComponent<SceneSystem::SceneService>();
    services.AddComponent<CurrencySystem::CurrencyService>();
    services.AddComponent<OptimizationService>();

    Engine::GameObject& interface = scene.CreateObject("Interface");
    interface.AddComponent<Engine::Ui::CanvasScaler>().screenMatchMode =
        Engine::Ui::CanvasScaler::ScreenMatchMode::Expand;
    interface.AddComponent<Engine::Ui::Canvas>();
    interface.AddComponent<PanelSystem::PanelService>();
    // Instantiated under the interface canvas, so it is in place from the moment the scene is
    // built.
    LoadingPanelTemplate().Instantiate(interface.GetTransform());

    // The main scene stays while the game scene comes and goes: effects, music and popups outlive a reload.
    Engine::GameObject& audio = scene.CreateObject("Audio");
    // Effects and music go to separate groups of one mixer, so the volume of either can be changed
    // without the other. The groups are looked up by name, which must match the mixer's.
    audio.AddComponent<SoundSystem::SoundService>().soundMixerGroup = GameMixer().FindGroup("Sounds");
    audio.AddComponent<MusicSystem::MusicService>().musicMixerGroup = GameMixer().FindGroup("Music");
    AddSounds(audio.CreateChild("Sounds"));
    AddMusic(audio.CreateChild("Music"), false);

    Engine::GameObject& popups = scene.CreateObject("Popups");
    popups.AddComponent<Engine::Ui::CanvasScaler>().screenMatchMode = Engine::Ui::CanvasScaler::ScreenMatchMode::Expand;
    // Between the game scene's canvases, at 10 or less, and the framework's popups at 2000.
    // Feedback shares this canvas and so its order.
    popups.AddComponent<Engine::Ui::Canvas>().sortingOrder = 100;
    popups.AddComponent<PopupSystem::PopupService>().popupPrefabs = PopupTemplates();
    popups.AddComponent<FeedbackSystem::FeedbackService>().feedbackPrefabs = FeedbackTemplates();

    FingerOverlayTemplate().Instantiate(scene);
}

} // namespace Orvane::Content
