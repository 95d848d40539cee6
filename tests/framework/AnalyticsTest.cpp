/*
 * Tests the analytics facade by calling it as the game would and reading what the recording
 * clients received. Each test gets a container with the settings bound and the analytics
 * installed, and a component ticks that container every frame so that play timers advance. Game
 * reports made before Init are held until it runs, so most tests call Init first and then clear or
 * skip the events it sends. The clients outlive a restart, which lets a test count what is sent
 * over several runs.
 */
#include "RecordingClients.h"
#include "framework/VyraFramework.h"
#include "framework/analytics/AnalyticsInstaller.h"
#include "framework/analytics/ConversionValueHandler.h"
#include "framework/analytics/VyraAnalytics.h"
#include "framework/analytics/wrappers/FirebaseCrashlyticsWrapper.h"
#include "framework/analytics/wrappers/FirebaseWrapper.h"
#include "framework/common/VyraLog.h"
#include "framework/settings/VyraFrameworkSettings.h"
#include "platform/Injection.h"
#include "platform/Preferences.h"

namespace Testing {
namespace {

using namespace Orvane;
using namespace Orvane::Framework::Analytics;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Ticks the analytics facade once a frame, as the framework's container does.
class Ticker final : public Component {
public:
    void Update() override { container->Tick(); }
    // Not owned. It is set right after the component is added, before a frame can call Update.
    Injection::Container* container = nullptr;
};

class AnalyticsTest : public EngineTest {
protected:
    // A frame time that a float holds exactly, so that play times come out round.
    AnalyticsTest() { framesPerSecond = 64; }

    void Configure(Runtime& runtime) override
    {
        EngineTest::Configure(runtime);
        clients.Provide();
    }

    void SetUp() override
    {
        EngineTest::SetUp();
        MakeAnalytics();
    }

    void MakeAnalytics()
    {
        container = std::make_unique<Injection::Container>();
        // The container shares this instance, so a test can still change the settings after SetUp
        // and have Init see the change.
        container->Bind<VyraFrameworkSettings>().FromInstance(settings);
        AnalyticsInstaller::Install(*container);
        // Points to an object that the container holds, so it is good only until the container is
        // reset.
        analytics = &container->Resolve<VyraAnalytics>();
        NewObject("Ticker").AddComponent<Ticker>().container = container.get();
    }

    void RestartAnalytics()
    {
        // From here until MakeAnalytics has run, analytics points to nothing usable.
        container.reset();
        Restart();
        MakeAnalytics();
    }

    RecordingClients clients;
    std::shared_ptr<VyraFrameworkSettings> settings = std::make_shared<VyraFrameworkSettings>();
    std::unique_ptr<Injection::Container> container;
    VyraAnalytics* analytics = nullptr;
};

TEST_F(AnalyticsTest, NewInstallIsSentOnceAcrossRestarts)
{
    analytics->Init(true);
    RestartAnalytics();
    analytics->Init(true);
    // One event for two runs, so the first run leaves a mark that survives the restart. The
    // product client, by contrast, is started on each run.
    EXPECT_THAT(clients.app->events, ElementsAre("NewInstall"));
    EXPECT_EQ(clients.product->starts, 2);
    EXPECT_TRUE(clients.crashes->isCollecting);
}

TEST_F(AnalyticsTest, AGameStartAndResultAreProgressionEventsWithThePlayTime)
{
    analytics->Init(true);
    // Drops the NewInstall event that Init has just sent, so the list below begins with the game
    // start.
    clients.app->events.clear();
    analytics->OnGameStarted(3, "L3", "");
    // 12.5 seconds are exactly 800 frames at 64 a second, so the duration prints as 12.5 with no
    // rounding error.
    Advance(12.5);
    analytics->OnGamePlayed(3, "L3", true, "");

    EXPECT_THAT(clients.app->events,
                ElementsAre("progression progressionStatus=Start progression01=level progression01IntValue=3 "
                            "progression01Duration=0 progression01StringValue=L3",
                            "progression progressionStatus=Complete progression01=level progression01IntValue=3 "
                            "progression01Duration=12.5 progression01StringValue=L3"));
    EXPECT_THAT(clients.social->events.back(), ::testing::HasSubstr("progression01Duration=12.5"));
    // This client gets one name built from the kind, the number and the id of the level.
    EXPECT_THAT(clients.product->progressions, ElementsAre("Start level_3_L3", "Complete level_3_L3"));
    EXPECT_EQ(clients.crashes->keys, (std::map<std::string, std::string>{{"levelId", "L3"}, {"levelNumber", "3"}}));
    // The result has used up the timer that the start made.
    EXPECT_THAT(analytics->Durations(), IsEmpty());
}

TEST_F(AnalyticsTest, ResultsFindTheNewestTimerOfTheirLevelOrNone)
{
    // Two timers run for L1, started at 0 and at 1 second. The result at 2 seconds takes the newer
    // one and reports 1, and the older one stays at 2. L2 was never started, so its result is
    // still sent, with a duration of 0.
    analytics->Init(true);
    analytics->OnGameStarted(0, "L1", "");
    Advance(1);
    analytics->OnGameStarted(0, "L1", "");
    Advance(1);
    clients.app->events.clear();
    // The last argument becomes statusValue. The call below leaves it empty, and the field is then
    // missing from the event.
    analytics->OnGamePlayed(0, "L1", false, "skipped");
    analytics->OnGamePlayed(0, "L2", false, "");

    EXPECT_THAT(clients.app->events,
                ElementsAre("progression progressionStatus=Fail statusValue=skipped progression01=level "
                            "progression01IntValue=0 progression01Duration=1 progression01StringValue=L1",
                            "progression progressionStatus=Fail progression01=level progression01IntValue=0 "
                            "progression01Duration=0 progression01StringValue=L2"));
    ASSERT_EQ(analytics->Durations().size(), 1u) << "the older timer goes on";
    EXPECT_FLOAT_EQ(analytics->Durations()[0].Duration(), 2);
}

TEST_F(AnalyticsTest, TimersStandStillWhileTheAppIsInTheBackground)
{
    analytics->Init(true);
    analytics->OnGameStarted(0, "", "");
    Advance(2);
    analytics->OnApplicationPaused(true);
    // These 30 seconds fall in the pause and are not counted: 2 + 1 gives the 3 expected below.
    Advance(30);
    analytics->OnApplicationPaused(false);
    Advance(1);
    analytics->OnGamePlayed(0, "", true, "");
    // An empty level id adds no trailing part to the name.
    EXPECT_THAT(clients.product->progressions, ElementsAre("Start level_0", "Complete level_0"));
    EXPECT_THAT(clients.app->events.back(), ::testing::HasSubstr("progression01Duration=3"));
}

TEST_F(AnalyticsTest, ReportsBeforeInitAreHeldAndSentInOrderByIt)
{
    analytics->OnGameStarted(0, "L1", "");
    analytics->OnGamePlayed(0, "L1", false, "");
    analytics->OnGameStarted(0, "L1", "");
    // Nothing has gone out yet. The three reports wait for Init.
    EXPECT_THAT(clients.product->progressions, IsEmpty());

    analytics->Init(true);
    EXPECT_THAT(clients.product->progressions, ElementsAre("Start level_0_L1", "Fail level_0_L1", "Start level_0_L1"));
    // The install event goes out ahead of the held reports, although it came up later.
    EXPECT_EQ(clients.app->events.front(), "NewInstall");
}

TEST_F(AnalyticsTest, OnlyABoundedNumberOfReportsIsHeld)
{
    for (std::size_t game = 0; game < VyraAnalytics::MaxHeldReports + 5; ++game)
        analytics->OnGameStarted(int(game), "", "");
    // Five reports are over the limit, but the log gets a single warning and not one for each.
    EXPECT_EQ(log.Warnings().size(), 1u);
    analytics->Init(true);
    EXPECT_EQ(clients.product->progressions.size(), VyraAnalytics::MaxHeldReports);
}

TEST_F(AnalyticsTest, SocialEventsBeforeTheClientHasStartedAreDropped)
{
    // The client is asked to start and does not. Its events are dropped, while the app client
    // still gets both of its own.
    clients.social->startsWhenAsked = false;
    analytics->Init(true);
    analytics->TrackEvent("named");
    EXPECT_THAT(clients.social->events, IsEmpty());
    EXPECT_TRUE(log.Has("Failed to Initialize the Facebook SDK"));
    EXPECT_THAT(clients.app->events, ElementsAre("NewInstall", "named"));
}

TEST_F(AnalyticsTest, AParameterWithoutAValueIsLeftOutAndTheRestKeepTheirTypesOrBecomeText)
{
    // The line looked for at the end is logged at the debug level.
    Framework::Common::VyraLog::SetLogLevel(Framework::Common::VyraLogLevel::DEBUG);
    analytics->Init(true);
    // A monostate stands for a parameter without a value: the clients do not see it, and only the
    // log line names it, with nothing after the colon.
    analytics->TrackEvent("mixed", {{"none", std::monostate()},
                                    {"flag", true},
                                    {"count", 7},
                                    {"share", 0.25},
                                    {"status", ProgressionStatus::Fail},
                                    {"text", std::string("a b")}});
    EXPECT_EQ(clients.app->events.back(), "mixed flag=True count=7 share=0.25 status=Fail text=a b");
    // The same flag reads "true" here and "True" for the app client, so each client's way of
    // writing a bool is checked by itself.
    EXPECT_EQ(clients.social->events.back(), "mixed flag=true count=7 share=0.25 status=Fail text=a b");
    EXPECT_TRUE(log.Has("Tracking Regular Event : mixed  ***** none :   ***** flag : True"));
}

TEST_F(AnalyticsTest, PrepareGameAnalyticsGivesTheKeysOfTheRunningPlatform)
{
    settings->GameAnalyticsKeys.GameKey.android = "game-android";
    settings->GameAnalyticsKeys.SecretKey.android = "secret-android";
    analytics->Init(true);
    const auto& configured = clients.product->Settings();
    // Stops the test here if the list is shorter, since the lines below read index 1.
    ASSERT_EQ(configured.platforms.size(), 2u);
    EXPECT_EQ(configured.platforms[1].platform, Platform::Android);
    EXPECT_EQ(configured.platforms[1].gameKey, "game-android");
    EXPECT_FALSE(configured.infoLogBuild || configured.infoLogEditor);
    EXPECT_FALSE(log.Has("secret-android")) << "no key reaches the log";
}

TEST_F(AnalyticsTest, AdOperationsReportAndCountTowardsTheConversionValue)
{
    // Init is not called in this test. Unlike game reports, these operations reach the clients at
    // once, which is also why no NewInstall heads the list.
    analytics->OnInterstitialShown("level_end");
    analytics->OnRewardedShown("double");
    analytics->OnRewardedComplete("double");
    analytics->OnBannerRefresh();
    analytics->OnMaxImpressionTracked(0.5, "network", "unit", "place");
    // Showing a rewarded ad sends rewarded_trigger and completing it sends rewarded_shown. The
    // banner refresh sends no event and only counts.
    EXPECT_THAT(clients.app->events,
                ElementsAre("interstitial_shown placement=level_end", "rewarded_trigger placement=double",
                            "rewarded_shown placement=double"));
    EXPECT_THAT(clients.attribution->revenues, ElementsAre("applovin_max_sdk 0.5 USD network unit place"));

    ConversionValueHandler& conversion = container->Resolve<ConversionValueHandler>();
    EXPECT_EQ(conversion.InterstitialCount(), 1);
    // Shown and completed together count as one rewarded ad.
    EXPECT_EQ(conversion.RewardedCount(), 1);
    EXPECT_EQ(conversion.BannerCount(), 1);
}

TEST_F(AnalyticsTest, TheConversionValueRoundsHalvesToEvenAndStaysWithin63)
{
    // Each row holds three counts and the value expected for them. 50 interstitials give 50, while
    // 70 are held at 63.
    const struct {
        int interstitials, banners, rewarded, value;
    } cases[] = {{0, 0, 0, 0}, {1, 0, 0, 1}, {0, 2, 2, 3}, {5, 10, 0, 6}, {50, 0, 0, 50}, {70, 0, 0, 63}};
    ConversionValueHandler conversion;
    for (const auto& [interstitials, banners, rewarded, value] : cases) {
        // The setters replace the counts, so no row carries over into the next.
        conversion.SetInterstitialCount(interstitials);
        conversion.SetBannerCount(banners);
        conversion.SetRewardedCount(rewarded);
        EXPECT_EQ(conversion.CalculateConversionValue(), value) << interstitials << " " << banners << " " << rewarded;
        // Working out the value also sends it to the app client as a user property.
        EXPECT_EQ(clients.app->properties.back(), "conversion_value=" + std::to_string(value));
    }
    Restart();
    EXPECT_EQ(conversion.InterstitialCount(), 70) << "each count is saved as it is set";
}

TEST_F(AnalyticsTest, AttributionStartsWithTheStoredAssetsTokenInProduction)
{
    // Two settings objects with different tokens: this one is registered as a resource and the
    // other is bound in the container. The token that arrives tells which of them was read.
    Resources::Register<VyraFrameworkSettings>("VyraFrameworkSettings", [] {
        auto stored = std::make_shared<VyraFrameworkSettings>();
        stored->AdjustKeys.AppToken.android = "stored-token";
        return stored;
    });
    settings->AdjustKeys.AppToken.android = "copy-token";
    analytics->InitMMP();
    ASSERT_EQ(clients.attribution->configs.size(), 1u);
    const auto& config = clients.attribution->configs[0];
    EXPECT_EQ(config.appToken, "stored-token");
    EXPECT_EQ(config.environment, Services::AttributionConfig::Environment::Production);
    EXPECT_TRUE(config.isPreinstallTrackingEnabled);
}

TEST_F(AnalyticsTest, ConsentSwitchesCollectionAndTheCrashReporterTakesTheAdvertisingIdentifier)
{
    analytics->SetConsent(false);
    EXPECT_FALSE(clients.app->isCollecting || clients.product->isSubmitting);
    // Asking with false records no user id, so the single entry below comes from the second call.
    Framework::FirebaseCrashlyticsWrapper::InitKeys(false);
    Framework::FirebaseCrashlyticsWrapper::InitKeys(true);
    // A frame runs before the check, so the identifier need not arrive within the call itself.
    Frames();
    EXPECT_THAT(clients.crashes->userIds, ElementsAre("")) << "a device without an identifier gives an empty one";
}

TEST_F(AnalyticsTest, APushTokenReachesThoseWhoListenForIt)
{
    std::vector<std::string> tokens;
    Object listener;
    FirebaseWrapper::ListenTokenReceived(listener, [&](const std::string& token) { tokens.push_back(token); });
    // Raised on the client directly and without Init: the wrapper passes the token on by itself.
    clients.app->OnTokenReceived().Raise("push-token");
    EXPECT_THAT(tokens, ElementsAre("push-token"));
}

} // namespace
} // namespace Testing
