/*
 * Runs the whole application with its own service clients and checks remote config, analytics
 * reports, the installation token, quality steps and the framework's popups. Remote values come
 * either from a file written into the data folder before a restart or, in FromAServer, from a
 * loopback server whose URL Configure hands to the clients. The clients write their reports into
 * the data folder, which outlives a restart, so tests read them back as JSON lines. Network
 * answers arrive in real time while the game's clock moves only with frames, so helpers that wait
 * for one sleep between checks and give up after 20 seconds.
 */
#include "content/ApplicationTest.h"
#include "core/optimization/OptimizationService.h"
#include "debug/DebugOptions.h"
#include "framework/VyraFramework.h"
#include "framework/VyraFrameworkHandler.h"
#include "framework/popup/PopupInstanceId.h"
#include "framework/popup/UpdatePopup.h"
#include "framework/popup/VyraPopupHandler.h"
#include "framework/settings/VyraFrameworkSettings.h"
#include "host/ServiceClients.h"
#include "host/services/RemoteConfigFile.h"
#include "platform/Console.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Json.h"
#include "platform/Preferences.h"
#include "platform/Render.h"
#include "platform/Time.h"
#include "support/LoopbackServer.h"
#include "support/TestCertificates.h"

#include <fstream>
#include <thread>

namespace Testing {
namespace {

using namespace std::chrono_literals;
using Orvane::Framework::VyraFramework;
using Orvane::Framework::Main::Scripts::Popup::PopupInstanceId;
using Orvane::Framework::Main::Scripts::Popup::UpdatePopup;
using ::testing::Contains;
using ::testing::Not;
using Strings = std::vector<std::string>;

/// The whole application with our own clients of the outside services, which report into the data folder.
class OutsideServices : public ApplicationTest {
protected:
    void Configure(Runtime& runtime) override
    {
        ApplicationTest::Configure(runtime);
        ::Host::ProvideServiceClients({remoteConfigUrl});
    }

    static ::Host::RemoteConfigFile& RemoteClient()
    {
        // The reference cast throws std::bad_cast if the registered client is of another type, so
        // a wrong setup fails at once.
        return dynamic_cast<::Host::RemoteConfigFile&>(*FindGlobal<Services::IRemoteConfigClient>());
    }

    /// The first frame, which asks the server, then the server's answer in real time while the game's clock waits.
    void HoldForTheServer()
    {
        Frames();
        const auto end = std::chrono::steady_clock::now() + 20s;
        while (RemoteClient().IsFetching() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(1ms);
        ASSERT_FALSE(RemoteClient().IsFetching()) << "the server never answered";
    }

    void WriteRemoteConfig(const Json& values)
    {
        // The file is meant for the next start, so callers follow this with Restart.
        Files::WriteAtomically(DataFile("remote-config.json"), ToText(values));
    }

    /// The events and user properties that the app-analytics client was told, one text each.
    std::vector<Json> AppReport() const
    {
        std::vector<Json> lines;
        // If the file does not exist, the stream reads nothing and the result is an empty list,
        // which lets tests check that nothing was reported.
        std::ifstream in(DataFile("analytics/app.jsonl"));
        for (std::string line; std::getline(in, line);)
            lines.push_back(ParseJson(line));
        return lines;
    }

    Strings AppEvents() const
    {
        Strings events;
        // Lines without an "event" key, such as user properties, are passed over.
        for (const Json& line : AppReport()) {
            if (line.contains("event"))
                events.push_back(line.at("event").get<std::string>());
        }
        return events;
    }

    std::vector<Json> Progressions() const
    {
        std::vector<Json> found;
        for (const Json& line : AppReport()) {
            // The default "" keeps a line without an event from throwing. The matches stay in file
            // order, which the tests' indexes rely on.
            if (line.value("event", "") == "progression")
                found.push_back(line.at("params"));
        }
        return found;
    }

    /// Runs frames, letting real time pass between them, until a worker thread's answer has been taken in.
    [[nodiscard]] bool RunUntilAnswered(const std::function<bool()>& condition)
    {
        const auto end = std::chrono::steady_clock::now() + 20s;
        while (!condition() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(1ms);
            Frames();
        }
        // Asked once more after the loop, so an answer taken in by the last frame before the
        // deadline still counts.
        return condition();
    }

    /// Plays one game from its home menu to a win after `seconds` of play.
    void PlayAndWin(double seconds)
    {
        ASSERT_TRUE(RunUntilReady());
        ASSERT_TRUE(RunUntil([] { return Game()->IsGamePlaying(); }));
        // These seconds of game time are what the win's report should give as its duration.
        Advance(seconds);
        Game()->WinGame();
        ASSERT_TRUE(RunUntil([] { return Game()->IsGameWon(); }));
    }

    // Read by Configure when the clients are made, so a change takes effect at the next start.
    std::string remoteConfigUrl;
};

TEST_F(OutsideServices, ARemoteLevelOrderChangesTheLevelPlayed)
{
    // The value is itself JSON text inside a string, not a nested array. With L3 listed first, the
    // first game must play L3.
    WriteRemoteConfig({{"activeGameSetup", R"([{"id":"L3"},{"id":"L1"}])"}});
    Restart();
    ASSERT_TRUE(RunUntilReady());
    EXPECT_EQ(LevelId(), "L3");
    EXPECT_EQ(Counter(), 0);
}

TEST_F(OutsideServices, ANewerVersionPutsUpTheUpdatePopupWhichTakesEveryTouchAndStartsNoAnalytics)
{
    WriteRemoteConfig({{"latestAppVersion", "1.10"}});
    Restart();
    ASSERT_TRUE(RunUntil([] { return !FindComponents<UpdatePopup>().empty(); }, 10));
    EXPECT_FALSE(VyraFramework::FrameworkHandler()->IsInitialized());

    // The game goes on behind the popup, past its loading, but hears none of the touches.
    ASSERT_TRUE(RunUntil([] { return Game() && Game()->IsGamePlaying() && PanelsAreSettled(); }, 10));
    int heard = 0;
    Object listener;
    Fingers::OnFingerUpdate().Subscribe(listener, [&](const Finger&) { ++heard; });
    // The middle, two opposite corners and a point low on the screen, each with a 60 unit drag, so
    // that a gap in the popup's cover would let a touch through.
    for (const Vector2 point : {Vector2(270, 480), Vector2(20, 20), Vector2(520, 940), Vector2(270, 120)}) {
        Input::PressFinger(0, point);
        Frames();
        Input::MoveFinger(0, point + Vector2(60, 0));
        Frames();
        Input::ReleaseFinger(0, point + Vector2(60, 0));
        Frames();
    }
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(FindComponents<UpdatePopup>().size(), 1u) << "it stays up";

    // Without it, the same touches reach the game.
    VyraFramework::FrameworkHandler()->PopupHandler()->CloseAllPopups();
    Input::PressFinger(0, Vector2(270, 480));
    Frames();
    Input::ReleaseFinger(0, Vector2(270, 480));
    Frames();
    // Shows that the listener works, so the zero counted above was the popup's doing.
    EXPECT_GT(heard, 0);

    Game()->WinGame();
    // Gives reports of the win time to be written before the checks that there are none.
    Advance(3);
    EXPECT_THAT(AppEvents(), Not(Contains("NewInstall")));
    EXPECT_THAT(AppEvents(), Not(Contains("progression")));
    EXPECT_FALSE(Files::Exists(DataFile("analytics/product.jsonl")));
}

TEST_F(OutsideServices, NewInstallIsSentOnceAcrossRestartsAndEachGameOnceWithItsPlayTime)
{
    PlayAndWin(4);
    Restart();
    PlayAndWin(2);
    Restart();
    ASSERT_TRUE(RunUntilReady());
    ASSERT_TRUE(RunUntil([] { return Game()->IsGamePlaying(); }));

    EXPECT_EQ(std::ranges::count(AppEvents(), "NewInstall"), 1);
    // In file order: 0 and 1 are the first game's start and win, 2 and 3 the second's, and 4 the
    // third's start.
    const std::vector<Json> progressions = Progressions();
    ASSERT_EQ(progressions.size(), 5u) << "a start and a win per game, and the third game's start";
    EXPECT_EQ(progressions[0].at("progressionStatus"), "Start");
    EXPECT_EQ(progressions[0].at("progression01StringValue"), "L1");
    EXPECT_EQ(progressions[1].at("progressionStatus"), "Complete");
    // The duration is reported as text. The tolerance leaves room for frames that pass around the
    // 4 seconds.
    EXPECT_NEAR(std::stod(progressions[1].at("progression01Duration").get<std::string>()), 4, 0.2);
    EXPECT_EQ(progressions[3].at("progression01StringValue"), "L2");
    EXPECT_NEAR(std::stod(progressions[3].at("progression01Duration").get<std::string>()), 2, 0.2);
    // The value is text and counts from zero, so the third game reports "2".
    EXPECT_EQ(progressions[4].at("progression01IntValue"), "2");
}

TEST_F(OutsideServices, NoKeyOrTokenReachesTheReportsOrTheLog)
{
    auto settings = Resources::Load<Orvane::VyraFrameworkSettings>("VyraFrameworkSettings");
    // Distinctive texts, which are searched for below in the reports and the log.
    settings->AdjustKeys.AppToken.android = "attribution-token-x";
    settings->GameAnalyticsKeys.SecretKey.android = "secret-key-y";
    PlayAndWin(1);
    VyraFramework::ShowInstanceIdPopup();
    ASSERT_TRUE(RunUntilAnswered([this] { return log.Has("The installation token has arrived"); }));
    const std::string token = Files::Read(DataFile("installation-token"));
    // Quitting first means that whatever is written during shutdown is searched too.
    Quit();
    // The iterator throws if the folder is missing, so the test cannot pass without any reports
    // having been made.
    for (const auto& report : std::filesystem::directory_iterator(DataFile("analytics"))) {
        const std::string text = Files::Read(report.path().string());
        for (const std::string& secret : {std::string("attribution-token-x"), std::string("secret-key-y"), token})
            EXPECT_EQ(text.find(secret), std::string::npos) << report.path();
    }
    for (const std::string& secret : {std::string("attribution-token-x"), std::string("secret-key-y"), token})
        EXPECT_FALSE(log.Has(secret));
}

TEST_F(OutsideServices, TheConsolesFrameworkPageOpensTheInstallationIdPopup)
{
    // The console is enabled and its options registered before Press looks for the button by name.
    DebugConsole::Current().SetEnabled(true);
    Orvane::Debug::RegisterOptionContainers();
    ASSERT_TRUE(RunUntilReady());
    ASSERT_TRUE(DebugConsole::Current().Press("Show InstanceId", "ShowInstanceIdPopup"));
    ASSERT_TRUE(RunUntilAnswered([this] { return log.Has("The installation token has arrived"); }));
    const Ref<PopupInstanceId> popup = FindComponent<PopupInstanceId>();
    ASSERT_TRUE(popup);
    popup->CopyText();
    // The Ref was true above and turns false once the popup it points to is destroyed.
    EXPECT_FALSE(popup) << "copied, it closes";
}

TEST_F(OutsideServices, QualityStepsDownOnSlowFramesAndTheNextStartBeginsThere)
{
    ASSERT_TRUE(RunUntilReady());
    const int start = Quality::Level();
    // Slow frames for 20 seconds of game time, long enough for at least one step down.
    framesPerSecond = 20;
    Advance(20);
    EXPECT_LT(Quality::Level(), start);
    const int reached = Quality::Level();

    Restart();
    // The level is read right after the first frame, before new slow frames could have lowered it
    // again, so it must have been kept from the last run.
    Frames();
    EXPECT_EQ(Quality::Level(), reached);
}

// Adds a loopback server as the source of remote values. StartWith must come first, because only a
// restart makes clients that know the server's URL.
class FromAServer : public OutsideServices {
protected:
    void StartWith(LoopbackServer& server)
    {
        remoteConfigUrl = server.Url();
        Restart();
    }

    /// Playable: the home menu comes, the game starts by itself and can be won.
    void ExpectPlayable()
    {
        ASSERT_TRUE(RunUntilReady());
        ASSERT_TRUE(RunUntil([] { return Game()->IsGamePlaying(); }));
        Game()->WinGame();
        EXPECT_TRUE(RunUntil([] { return Game()->IsGameWon(); }));
    }
};

TEST_F(FromAServer, AnAnswerIsAppliedAndReusedFromTheCacheAtTheNextStart)
{
    // The level order is JSON inside a JSON string, hence the escaped quotes. A version of 1.0.0
    // is given beside it, and the test still expects the game to become ready.
    LoopbackServer server({200, R"({"activeGameSetup": "[{\"id\":\"L4\"}]", "latestAppVersion": "1.0.0"})"});
    StartWith(server);
    HoldForTheServer();
    ASSERT_TRUE(RunUntilReady());
    EXPECT_EQ(LevelId(), "L4");
    EXPECT_FALSE(log.Has("Remote Config Time-out"));

    Restart();
    Frames(2);
    ASSERT_TRUE(RunUntilReady());
    EXPECT_EQ(LevelId(), "L4");
    EXPECT_EQ(server.RequestCount(), 1) << "the second start is within the cache's three hours";
}

TEST_F(FromAServer, AnErrorStatusOrAGarbageBodyLeavesTheGamePlayable)
{
    // One reply fails by its status with a valid body, the other by its body with a good status.
    for (const LoopbackServer::Reply& reply :
         {LoopbackServer::Reply{503, "{}"}, LoopbackServer::Reply{200, "<html>"}}) {
        LoopbackServer server(reply);
        // Clears what the previous round stored, so each reply meets a game with no saved
        // preferences.
        Preferences::DeleteAll();
        StartWith(server);
        HoldForTheServer();
        ExpectPlayable();
        EXPECT_TRUE(log.Has("Remote Config Time-out")) << reply.status;
        // Emptied so that the second round has to log its own time-out.
        log.Clear();
    }
}

TEST_F(FromAServer, AnHttpsServerWhoseCertificateIsUnknownIsRefusedAndTheGamePlaysOn)
{
    std::filesystem::create_directories(DataFile("certificates"));
    TestCertificates certificates(DataFile("certificates"));
    const TestCertificates::Issued issued = certificates.Issue({.name = "server"});
    // The certificate and key make the server speak HTTPS, with an issuer that the client has not
    // been told about.
    LoopbackServer server({200, R"({"activeGameSetup": "[{\"id\":\"L4\"}]"})"},
                          {issued.certificateFile, issued.keyFile});
    StartWith(server);
    HoldForTheServer();
    ASSERT_TRUE(RunUntilReady());
    // L4 here would mean that the refused server's answer had been used.
    EXPECT_EQ(LevelId(), "L1");
    EXPECT_TRUE(log.Has("Remote Config Time-out"));
    EXPECT_EQ(server.AnsweredCount(), 0) << "the request never left over the refused connection";
    ASSERT_TRUE(RunUntil([] { return Game()->IsGamePlaying(); }));
    Game()->WinGame();
    EXPECT_TRUE(RunUntil([] { return Game()->IsGameWon(); }));
}

TEST_F(FromAServer, AServerThatHangsStallsNeitherAFrameNorTheQuit)
{
    LoopbackServer server({.hangs = true});
    StartWith(server);
    // HoldForTheServer is left out, since it would wait its 20 seconds and then fail on a fetch
    // that does not end.
    ExpectPlayable();
    // Moves the game's clock past the time-out, after which the framework must finish starting
    // without an answer.
    Advance(5);
    EXPECT_TRUE(log.Has("Remote Config Time-out"));
    EXPECT_TRUE(VyraFramework::FrameworkHandler()->IsInitialized());
    EXPECT_TRUE(RemoteClient().IsFetching()) << "still waiting when the game quits";
    // The fetch is still open, so a shutdown that waited for the server would show up here as a
    // hang.
    Quit();
}

} // namespace
} // namespace Testing
