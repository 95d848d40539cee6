/*
 * Starts the whole framework from a scene built in code and follows it up to the running game or
 * the update popup. The injector in the first scene finds or completes a context, the context runs
 * the installers, and the handler they create lives in the persistent scene. The handler then
 * waits for the remote configuration or its time-out, checks the version and starts analytics. The
 * remote client and the scene's shape are members that the engine's configuration reads, so a test
 * changes them first and calls Restart when the scene has to be built differently.
 */
#include "RecordingClients.h"
#include "framework/VyraFramework.h"
#include "framework/VyraFrameworkHandler.h"
#include "framework/analytics/VyraAnalytics.h"
#include "framework/data/VyraFrameworkData.h"
#include "framework/installers/InstallVyraFrameworkServiceAttribute.h"
#include "framework/installers/SdkObjectCreator.h"
#include "framework/installers/VyraFrameworkInjector.h"
#include "framework/installers/VyraFrameworkInjectorInstaller.h"
#include "framework/popup/UpdatePopup.h"
#include "framework/popup/VyraPopupHandler.h"
#include "framework/settings/VyraFrameworkSettings.h"
#include "platform/Injection.h"
#include "platform/Preferences.h"
#include "platform/Time.h"
#include "platform/Ui.h"

namespace Testing {
namespace {

using namespace Orvane;
using namespace Orvane::Framework;
using Orvane::Framework::Main::Scripts::Popup::UpdatePopup;
using ::testing::ElementsAre;

/// How a test's first scene is put together.
struct SceneShape {
    // Without it no popup can be shown, which turns a forced update into an error.
    bool hasPopupHandler = true;
    // Puts a context on the same object as the injector.
    bool hasOwnContext = true;
    // Contexts on objects of their own, made after the framework object.
    int extraContexts = 0;
};

// Puts the installers and the injector on one object, as the injector gathers its installers from
// there. With a popup handler that makes three installer components, the number the test with two
// contexts relies on.
void BuildFrameworkObject(Scene& scene, const SceneShape& shape)
{
    GameObject& popups = scene.CreateObject("Popups");
    popups.AddComponent<Ui::Canvas>();

    GameObject& framework = scene.CreateObject("Framework");
    framework.AddComponent<Installers::VyraFrameworkInstaller>();
    if (shape.hasPopupHandler) {
        auto& popupInstaller = framework.AddComponent<Popup::VyraPopupHandlerInstaller>();
        popupInstaller.popupHandlerSettings.transform = popups.GetTransform();
        popupInstaller.popupHandlerSettings.popupTemplates = {
            Template<Popup::VyraPopup>("UpdatePopup", [](GameObject& root) -> UpdatePopup& {
                root.AddComponent<Ui::RectTransform>();
                // The root is made inactive before the popup component is added, so the component
                // joins an object that is not yet active.
                root.SetActive(false);
                return root.AddComponent<UpdatePopup>();
            })};
    }
    auto& injector = framework.AddComponent<Installers::VyraFrameworkInjectorInstaller>();
    injector.vyraFrameworkPrefab =
        Template<VyraFrameworkHandler>("VyraFramework", [](GameObject& root) -> VyraFrameworkHandler& {
            return root.AddComponent<VyraFrameworkHandler>();
        });
    const auto host = [](GameObject& root) -> SdkObjectCreator& { return root.AddComponent<SdkObjectCreator>(); };
    injector.gameAnalyticsPrefab = Template<SdkObjectCreator>("GameAnalytics", host);
    injector.adjustPrefab = Template<SdkObjectCreator>("Adjust", host);
    if (shape.hasOwnContext)
        framework.AddComponent<Injection::SceneContext>();
    for (int extra = 0; extra < shape.extraContexts; ++extra)
        scene.CreateObject("Context").AddComponent<Injection::SceneContext>();
}

class Startup : public EngineTest {
protected:
    void Configure(Runtime& runtime) override
    {
        clients.Provide();
        ProvideGlobal<Services::IRemoteConfigClient>(remote);
        Resources::Register<VyraFrameworkSettings>("VyraFrameworkSettings",
                                                   [] { return std::make_shared<VyraFrameworkSettings>(); });
        // The lambda reads `shape` at the moment the scene is made, so a change to it has no
        // effect on a scene that already exists.
        Scenes::Register("Scenes/VyraMainScene.scene", [this](Scene& scene) { BuildFrameworkObject(scene, shape); });
        Scenes::Register("Scenes/Other.scene", [](Scene&) {});
        (void)runtime;
    }

    static Ref<VyraFrameworkHandler> Handler() { return VyraFramework::FrameworkHandler(); }

    /// Runs until the start-up has ended, one way or the other.
    void RunStartup()
    {
        Frames();
        // Waits for a progress of 0.4 and not for IsInitialized, because a start that is held at
        // the update popup does not become initialized. The handler is tested first, as it may not
        // exist yet. A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(RunUntil([] { return Handler() && Handler()->LoadingProgress() >= 0.4f; }, 10));
        Frames();
    }

    SceneShape shape;
    RecordingClients clients;
    // Made once with the fixture, so the scripted answers outlive a Restart.
    std::shared_ptr<ScriptedRemoteConfig> remote = std::make_shared<ScriptedRemoteConfig>();
};

TEST_F(Startup, TheInjectorMakesTheFrameworkWhichStartsEverythingInOrder)
{
    // No frame has been run yet, so the handler must come from building the scene itself.
    ASSERT_TRUE(Handler()) << "made while the first scene was made";
    EXPECT_EQ(log.Warnings(),
              (std::vector<std::string>{"Scene does not have a VyraFramework.", "Adding additional installers"}));
    EXPECT_EQ(Handler()->GetGameObject().GetScene().Name(), Scenes::Persistent().Name());
    EXPECT_TRUE(Handler()->GetGameObject().FindDescendant("GameAnalytics"));
    EXPECT_TRUE(Handler()->GetGameObject().FindDescendant("Adjust"));
    EXPECT_TRUE(Data::VyraFrameworkData::IsNewUser());

    RunStartup();
    EXPECT_TRUE(Handler()->IsInitialized());
    EXPECT_EQ(Handler()->LoadingProgress(), 1.0f);
    EXPECT_EQ(Data::VyraFrameworkData::SessionCount(), 1);
    EXPECT_FALSE(Data::VyraFrameworkData::IsNewUser());
    EXPECT_EQ(clients.attribution->configs.size(), 1u);
    // The order shows the sequence of the start: the remote configuration reports the first open,
    // and only then does analytics send NewInstall.
    EXPECT_THAT(clients.app->events, ElementsAre("custom_first_open", "NewInstall"));
    // The value is empty because no ABTestKey was scripted. The property is sent all the same.
    EXPECT_EQ(clients.app->properties.back(), "ABTestValue=");
    EXPECT_TRUE(log.Has("Config Fetched"));
    EXPECT_FALSE(log.Has("Remote Config Time-out"));
}

TEST_F(Startup, ANewerLatestVersionStopsAtTheUpdatePopup)
{
    // The running app is version 1.0.0. Pieces compare as numbers, so 1.10 is newer.
    remote->remote = {{"latestAppVersion", "1.10"}};
    RunStartup();
    EXPECT_FALSE(Handler()->IsInitialized());
    EXPECT_EQ(FindComponents<UpdatePopup>().size(), 1u);
    // The session is counted and attribution started before the version check, but the user is
    // marked as known only after it. A player stopped here is still new at the next launch.
    EXPECT_EQ(Data::VyraFrameworkData::SessionCount(), 1);
    EXPECT_EQ(clients.attribution->configs.size(), 1u);
    EXPECT_TRUE(Data::VyraFrameworkData::IsNewUser());
    EXPECT_THAT(clients.app->events, ElementsAre("custom_first_open")) << "analytics never starts";

    // The call is accepted without effect, since analytics was not started.
    VyraFramework::OnGameStarted(0, "L1", "");
    Advance(2);
    EXPECT_TRUE(clients.product->progressions.empty());
}

TEST_F(Startup, AnEmptyOrEqualLatestVersionIsUpToDate)
{
    // An empty text compares as equal to any version, and 0.9 is older than the running 1.0.0.
    for (const char* latest : {"", "1.0.0", "0.9"}) {
        remote->remote = {{"latestAppVersion", latest}};
        // Wipes what the previous pass stored, and has to come before Restart so that each pass
        // begins as a new install.
        Preferences::DeleteAll();
        Restart();
        RunStartup();
        EXPECT_TRUE(Handler()->IsInitialized()) << latest;
    }
}

TEST_F(Startup, ARemoteConfigurationThatNeverAnswersTimesOutAfterFiveSecondsOfGameTime)
{
    remote->answersAtOnce = false;
    remote->remote = {{"latestAppVersion", "2.0"}};
    Frames();
    // At half speed five seconds of game time take ten real ones: 9.8 s gives 4.9, still short of
    // the limit, and another 0.3 s brings it to 5.05.
    Time::SetScale(0.5f);
    Advance(9.8);
    EXPECT_FALSE(log.Has("Remote Config Time-out")) << "half speed stretches the wait";
    Advance(0.3);
    EXPECT_TRUE(log.Has("Remote Config Time-out"));
    Frames();
    // After the time-out the check uses the default "0.0.0", which is older than the app.
    EXPECT_TRUE(Handler()->IsInitialized()) << "the asset's version never asks for an update";

    remote->fetch.SetResult();
    Frames();
    EXPECT_EQ(VyraFramework::Settings()->LatestAppVersion(), "2.0") << "a late fetch still writes the settings";
    // The version check is not repeated, so the late "2.0" changes the settings without
    // interrupting the game.
    EXPECT_TRUE(FindComponents<UpdatePopup>().empty());
}

TEST_F(Startup, TheVersionIsCheckedOnlyWhenTheMainSceneIsActive)
{
    remote->answersAtOnce = false;
    remote->remote = {{"latestAppVersion", "9.0"}};
    Frames();
    Scenes::LoadAsync("Other");
    // The load has to finish before Find, whose result is dereferenced at once.
    Frames();
    Scenes::SetActive(*Scenes::Find("Other"));
    // The answer is released only after the active scene has changed. 9.0 would otherwise ask for
    // an update.
    remote->fetch.SetResult();
    Frames(2);
    EXPECT_TRUE(Handler()->IsInitialized());
    EXPECT_TRUE(FindComponents<UpdatePopup>().empty());
}

TEST_F(Startup, AForcedUpdateWithoutAPopupHandlerIsAnError)
{
    shape.hasPopupHandler = false;
    remote->remote = {{"latestAppVersion", "1.10"}};
    Restart();
    RunStartup();
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    // A popup that cannot be shown does not let the player through; the start still ends at the
    // version check.
    EXPECT_FALSE(Handler()->IsInitialized());
}

TEST_F(Startup, ALaterLoadOfTheFirstSceneInstallsNothing)
{
    RunStartup();
    const Ref<VyraFrameworkHandler> first = Handler();
    // Forgets the messages of the first start, so that the later check sees only what the reload
    // logs.
    log.Clear();
    Scenes::UnloadAsync("VyraMainScene");
    Scenes::LoadAsync("VyraMainScene");
    Frames(3);
    // The handler lives in the persistent scene and outlasts the unload. The new injector finds it
    // and adds nothing.
    EXPECT_EQ(Handler(), first);
    EXPECT_EQ(FindComponents<VyraFrameworkHandler>().size(), 1u);
    EXPECT_FALSE(log.Has("Adding additional installers"));
    const Ref<Injection::SceneContext> context =
        FindComponent<Installers::VyraFrameworkInjectorInstaller>()->GetComponent<Injection::SceneContext>();
    EXPECT_FALSE(context->HasRun()) << "the context on the injector's own object is not run";
}

TEST_F(Startup, TwoContextsAreBothSwitchedToManualAndTheFirstRunsWithAllInstallers)
{
    shape.hasOwnContext = false;
    shape.extraContexts = 2;
    Preferences::DeleteAll();
    Restart();
    EXPECT_EQ(log.Count("There are more than one SceneContext in active scene (VyraMainScene). Disabling Injector's "
                        "context."),
              1);
    const auto contexts = FindComponents<Injection::SceneContext>();
    ASSERT_EQ(contexts.size(), 2u);
    // Both contexts lose autoRun, and only the first is run by hand. Had either kept it, the
    // installers could run twice or too early.
    EXPECT_TRUE(contexts[0]->HasRun());
    EXPECT_FALSE(contexts[1]->HasRun());
    EXPECT_FALSE(contexts[0]->autoRun || contexts[1]->autoRun);
    // The context's own object carries no installers, so these three were all handed over from the
    // framework object.
    EXPECT_EQ(contexts[0]->installers.size(), 3u);
    EXPECT_TRUE(Handler());
}

TEST_F(Startup, APausedAppStopsThePlayTimers)
{
    RunStartup();
    VyraFramework::OnGameStarted(0, "L1", "");
    Advance(1);
    Pause();
    const auto& durations = Handler()->AnalyticsService()->Durations();
    ASSERT_EQ(durations.size(), 1u);
    // The timer started with the game and ran for about one second until the pause.
    EXPECT_NEAR(durations[0].Duration(), 1, 0.02);
}

TEST_F(Startup, ATrackingResultBecomesAProgressionEvent)
{
    RunStartup();
    Handler()->OnTrackingResult(AppTracking::Data::AppTrackingResult::Denied);
    // One result goes to two clients in different forms: product analytics gets it as a number
    // within the progression, the app client as the word Denied.
    EXPECT_EQ(clients.product->progressions.back(), "Complete tracking_2");
    EXPECT_THAT(clients.app->events.back(), ::testing::HasSubstr("statusValue=Denied progression01=tracking"));
}

struct WithInstall {
    // Looked up by its name and called without an object, so it must stay static and take the
    // container.
    static void Install(Injection::Container& container)
    {
        container.Bind<int>().FromInstance(std::make_shared<int>(7));
    }
};
struct WithoutInstall {};

TEST_F(Startup, APlainInstallerRunsByItsInstallOperation)
{
    Injection::Container container;
    Attributes::InstallVyraFrameworkServiceAttribute::InvokeInstaller<WithInstall>(container);
    EXPECT_EQ(container.Resolve<int>(), 7);
    // A type without Install is reported in the log and skipped; it neither throws nor fails to
    // compile.
    Attributes::InstallVyraFrameworkServiceAttribute::InvokeInstaller<WithoutInstall>(container);
    EXPECT_TRUE(log.Has("Method of WithoutInstall is missing"));
}

} // namespace
} // namespace Testing
