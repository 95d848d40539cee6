/*
 * Starts the whole game with the debug console on and checks that the console's rows and buttons
 * change the running game. Most cases are rows of the table `Cases`: an optional preparation, an
 * action through the console model, and a condition polled over frames until it holds or time runs
 * out. `HasItsEffect` runs one row in a freshly set up game. The two tests at the end go through a
 * real window with mouse, key and touch events instead, and check which of them reach the game and
 * which the console.
 */
#include "content/ApplicationTest.h"
#include "core/score/ScoreService.h"
#include "debug/DebugOptions.h"
#include "debug/RemoteConfigOptions.h"
#include "framework/VyraFramework.h"
#include "framework/settings/VyraFrameworkSettings.h"
#include "host/ServiceClients.h"
#include "interface/finger/FingerController.h"
#include "levels/currency/CurrencyService.h"
#include "platform/Console.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "platform/Render.h"
#include "platform/Time.h"
#include "support/TestWindow.h"

#include <SDL2/SDL.h>

namespace Testing {
namespace {

using Orvane::Vyra;
using Orvane::FingerSystem::FingerController;
using Orvane::Framework::VyraFramework;
using Orvane::GameSystem::GameState;

/// The whole game as `--debug` starts it: the console on and the game's pages registered at the start, with the
/// remote configuration read from the data folder's file. Every case acts through the console model, as a tester
/// does through its window.
class ConsoleInGame : public ApplicationTest {
protected:
    void Configure(Runtime& runtime) override
    {
        ApplicationTest::Configure(runtime);
        ::Host::ProvideServiceClients({});
        // Runs when the runtime starts, so the console is on and its pages are registered by the
        // time `SetUp` waits for the game to be ready.
        runtime.AddStartHook([] {
            DebugConsole::Current().SetEnabled(true);
            Orvane::Debug::RegisterOptionContainers();
        });
    }

    void SetUp() override
    {
        // Written before the base set-up starts the game, which reads it. The value is JSON held
        // inside a JSON string; once unescaped it reads [{"id":"L3"},{"id":"L1"}]. The level
        // counter indexes this order from zero, so 0 plays L3 and 1 plays L1, and many rows of the
        // table rely on that.
        Files::WriteAtomically(DataFile("remote-config.json"),
                               R"({"activeGameSetup": "[{\"id\":\"L3\"},{\"id\":\"L1\"}]"})");
        ApplicationTest::SetUp();
        ASSERT_TRUE(RunUntilReady());
        // L3 is first only in the file above, so a failure here means that the file was not taken
        // up. A fatal failure in the set-up also keeps the test's body from running.
        ASSERT_EQ(LevelId(), "L3") << "the remote level order is in force";
    }

public:
    using ApplicationTest::Counter;
    using ApplicationTest::LevelId;
    using ApplicationTest::SceneLoader;

    static DebugConsole& Console() { return DebugConsole::Current(); }
    static OptionValue Read(std::string_view category, std::string_view name)
    {
        // A missing row reads as this text, which equals none of the values the rows expect, so
        // the comparison fails with no empty optional being dereferenced.
        return Console().Read(category, name).value_or(OptionValue(std::string("<no row>")));
    }

    // False while there is no game, so it can be polled across a scene reload.
    static bool IsIn(GameState state) { return Game() && Game()->CurrentGameState() == state; }
    [[nodiscard]] bool RunUntilPlaying()
    {
        return RunUntil([] { return IsIn(GameState::Playing); });
    }
};

// The table fills the fields by position, so their order matters.
struct Case {
    // Becomes the last part of the test's name: GoogleTest wants it unique and made of letters,
    // digits and underscores.
    std::string name;
    /// What the game must be doing first, beyond its home menu being up.
    std::function<void(ConsoleInGame&)> before;
    /// Through the console.
    std::function<void()> act;
    /// Holds once the effect is there in the running game; frames run until it does.
    std::function<bool()> effect;
};

/// Exposes the fixture's helpers to the table.
class ConsoleRowInGame : public ConsoleInGame, public ::testing::WithParamInterface<Case> {
public:
    [[nodiscard]] bool Playing() { return RunUntilPlaying(); }
    void Run(double seconds) { Advance(seconds); }
};

void Press(std::string_view category, std::string_view name)
{
    // A fatal assertion leaves just this helper, not the row that called it: the row's later steps
    // still run, and its effect is still awaited. It also requires the function to return void, as
    // in `Write`.
    ASSERT_TRUE(DebugConsole::Current().Press(category, name)) << category << " / " << name;
}

void Write(std::string_view category, std::string_view name, const OptionValue& value)
{
    ASSERT_TRUE(DebugConsole::Current().Write(category, name, value)) << category << " / " << name;
}

std::shared_ptr<Orvane::VyraFrameworkSettings> Settings()
{
    return VyraFramework::Settings();
}

void WhilePlaying(ConsoleInGame& test)
{
    // The cast is valid because `HasItsEffect`, which calls this, runs on a `ConsoleRowInGame`.
    // Passing a plain `ConsoleInGame` would be undefined behaviour.
    ASSERT_TRUE(static_cast<ConsoleRowInGame&>(test).Playing());
}

/// With time stopped the home menu's own start never comes.
void WithTimeStopped(ConsoleInGame&)
{
    Time::SetScale(0);
}

// Carries the level from a row's preparation to its effect, as the two are separate lambdas
// without captures. Both quality rows set it anew before they use it.
int startQuality = 0;

const Case Cases[] = {
    {"LoadGameSceneReloadsTheLevel", WhilePlaying,
     [] {
         // Counter 1 is the second level of the remote order, L1. The game was playing before, so
         // finding it `Ready` shows that a new one was loaded and not just that the counter moved.
         Write("Game", "Level", 1);
         Press("Game", "LoadGameScene");
     },
     [] {
         return ConsoleInGame::IsIn(GameState::Ready) && ConsoleInGame::LevelId() == "L1" &&
                !ConsoleInGame::SceneLoader()->ShouldLoadMetaScene();
     }},
    // Once a game has started the player is no longer new, and only such a player is shown the meta scene.
    {"LoadMetaSceneReloadsWithTheMetaScene", WhilePlaying, [] { Press("Game", "LoadMetaScene"); },
     [] {
         const auto scenes = ConsoleInGame::SceneLoader();
         return scenes->ShouldLoadMetaScene() && scenes->IsSceneOpen(scenes->MetaScene().ScenePath());
     }},
    {"StartGameStartsIt", WithTimeStopped, [] { Press("Game", "StartGame"); },
     [] { return ConsoleInGame::IsIn(GameState::Playing); }},
    {"WinGameWinsAndAdvancesTheCounter", WhilePlaying, [] { Press("Game", "WinGame"); },
     [] { return ConsoleInGame::IsIn(GameState::Won) && ConsoleInGame::Counter() == 1; }},
    {"FailGameFails", WhilePlaying, [] { Press("Game", "FailGame"); },
     [] { return ConsoleInGame::IsIn(GameState::Failed) && ConsoleInGame::Counter() == 0; }},
    {"SkipGameSkips", WhilePlaying, [] { Press("Game", "SkipGame"); },
     [] { return ConsoleInGame::IsIn(GameState::Skipped); }},
    {"GameStateIsWrittenAndRead", WhilePlaying, [] { Write("Game", "GameState", int(GameState::Paused)); },
     [] {
         // The row holds the state as the enum's integer, so both the write and the comparison
         // convert it.
         return ConsoleInGame::IsIn(GameState::Paused) &&
                ConsoleInGame::Read("Game", "GameState") == OptionValue(int(GameState::Paused));
     }},
    {"LevelPicksTheLevelOfTheCounter", nullptr, [] { Write("Game", "Level", 1); },
     [] {
         // No reload is asked for here: the counter, the row and the level's id must follow from
         // the write alone. With the order L3, L1 the counter 1 gives L1.
         return ConsoleInGame::Counter() == 1 && ConsoleInGame::Read("Game", "Level") == OptionValue(1) &&
                ConsoleInGame::Read("Game", "LevelId") == OptionValue(std::string("L1"));
     }},
    {"LevelIsClampedToItsRange", nullptr, [] { Write("Game", "Level", 123456789); },
     [] { return ConsoleInGame::Counter() == 9999999; }},
    {"TimeScaleIsTheEnginesTimeScale", nullptr, [] { Write("Game", "TimeScale", 0.25f); },
     [] { return Time::Scale() == 0.25f && ConsoleInGame::Read("Game", "TimeScale") == OptionValue(0.25f); }},
    {"ForcePoolSetPlaysThePoolAfterAReload", nullptr,
     [] {
         // The counter stays at 0, for which the remote order would give L3. Getting L1 after the
         // reload therefore shows that the order was passed over.
         Write("Game", "ForcePoolSet", true);
         Press("Game", "LoadGameScene");
     },
     [] { return ConsoleInGame::IsIn(GameState::Ready) && ConsoleInGame::LevelId() == "L1"; }},
    {"CurrencyIsTheFirstCurrencysAmount", nullptr, [] { Write("Currency", "Currency", 75.0); },
     [] {
         const auto currencies = Vyra::GetService<Orvane::CurrencySystem::CurrencyService>();
         return currencies->GetCurrency(0)->Currency() == 75 &&
                ConsoleInGame::Read("Currency", "Currency") == OptionValue(75.0);
     }},
    {"ScoresAreTheScoreServices", nullptr,
     [] {
         // A negative score is expected to end up as 0, while the best score is kept as written.
         Write("Score", "CurrentScore", -3.0);
         Write("Score", "BestScore", 40.0);
     },
     [] {
         const auto scores = Vyra::GetService<Orvane::Services::ScoreService>();
         return scores->CurrentScore() == 0 && scores->BestScore() == 40;
     }},
    {"ClearPlayerPrefsForgetsTheInstall", nullptr, [] { Press("Save", "ClearPlayerPrefs"); },
     [] { return !Preferences::HasKey("VyraFramework.SessionCountKey") && !Preferences::HasKey("NewInstallSentKey"); }},
    {"DeleteSaveForgetsTheCounter", WhilePlaying,
     [] {
         // Winning first moves the counter to 1, as the `WinGame` row above checks. Without that
         // step the counter would be 0 from the start and the effect would hold whatever the
         // second button did.
         Press("Game", "WinGame");
         Press("Save", "DeleteSave");
     },
     [] { return ConsoleInGame::Counter() == 0; }},
    {"DecreaseQualityLevelStepsDown",
     [](ConsoleInGame&) {
         // Starts at the highest level, so that there is one below to step down to. The row after
         // this starts at 0 for the opposite reason.
         Quality::SetLevel(Quality::Count() - 1);
         startQuality = Quality::Level();
     },
     [] { Press("Quality", "DecreaseQualityLevel"); }, [] { return Quality::Level() == startQuality - 1; }},
    {"IncreaseQualityLevelStepsUp",
     [](ConsoleInGame&) {
         Quality::SetLevel(0);
         startQuality = Quality::Level();
     },
     [] { Press("Quality", "IncreaseQualityLevel"); }, [] { return Quality::Level() == startQuality + 1; }},
    {"EnableMSAASetsFourSamples", nullptr, [] { Press("Quality", "EnableMSAA"); },
     [] { return Quality::RenderPipeline()->msaaSampleCount == 4; }},
    {"DisableMSAASetsOneSample", [](ConsoleInGame&) { Press("Quality", "EnableMSAA"); },
     [] { Press("Quality", "DisableMSAA"); }, [] { return Quality::RenderPipeline()->msaaSampleCount == 1; }},
    {"AnOverriddenLevelOrderIsPlayedAfterAReload", nullptr,
     [] {
         // The button adds the page whose row is written next, so it has to come first. L2 is in
         // neither place of the remote order, so it can come only from the override.
         Press("RemoteConfig", "AddRemoteConfigSettings");
         Write("RemoteConfigOptions", "activeGameSetup", std::string(R"([{"id":"L2"}])"));
         Press("Game", "LoadGameScene");
     },
     [] { return ConsoleInGame::IsIn(GameState::Ready) && ConsoleInGame::LevelId() == "L2"; }},
    {"AnOverriddenNumberStaysUntilThePageIsRemoved", nullptr,
     [] {
         Press("RemoteConfig", "AddRemoteConfigSettings");
         Write("RemoteConfigOptions", "QualityUpdateInterval", 120);
         // A second write to the same name replaces the first: the effect expects 90 and a single
         // stored override, not two.
         Write("RemoteConfigOptions", "QualityUpdateInterval", 90);
     },
     [] {
         return Settings()->QualityUpdateInterval() == 90 &&
                ConsoleInGame::Read("RemoteConfigOptions", "QualityUpdateInterval") == OptionValue(90) &&
                Settings()->DebugOverrideValues.size() == 1;
     }},
    {"RemovingThePageRestoresTheRemoteValues", nullptr,
     [] {
         Press("RemoteConfig", "AddRemoteConfigSettings");
         Write("RemoteConfigOptions", "activeGameSetup", std::string(R"([{"id":"L2"}])"));
         // Two different overrides are in place before the page is removed, and the effect wants
         // both gone.
         Write("RemoteConfigOptions", "IsOptimizationEnabled", false);
         Press("RemoteConfig", "RemoveRemoteConfigSettings");
     },
     [] {
         // Compared as text, so it must match the unescaped value of the file written in `SetUp`,
         // spaces included.
         return Settings()->ActiveGameSetup() == R"([{"id":"L3"},{"id":"L1"}])" &&
                Settings()->IsOptimizationEnabled() && Settings()->DebugOverrideValues.empty() &&
                !DebugConsole::Current().FindRow("RemoteConfigOptions", "activeGameSetup");
     }},
    {"IsHandActiveMakesTheOverlay", nullptr, [] { Write("FingerController", "IsHandActive", false); },
     [] {
         // Even writing false brings the overlay into being; the row then reads back the false
         // that was written.
         return FingerController::HasInstance() &&
                ConsoleInGame::Read("FingerController", "IsHandActive") == OptionValue(false);
     }},
    {"TheOverlaysOtherRowsWriteItsSettings", nullptr,
     [] {
         // This write comes first because it makes the overlay whose settings the next rows
         // change.
         Write("FingerController", "IsHandActive", false);
         Write("FingerController", "IsHandAlwaysActive", true);
         Write("FingerController", "Scale", 2.5f);
         Write("FingerController", "ImageIndex", 0);
         Write("FingerController", "HandRotation", 30.f);
     },
     [] {
         const auto overlay = FingerController::Instance();
         return overlay->IsAlwaysActive() && overlay->Scale() == 2.5f && overlay->Rotation() == 30.f &&
                ConsoleInGame::Read("FingerController", "Scale") == OptionValue(2.5f) &&
                ConsoleInGame::Read("FingerController", "HandRotation") == OptionValue(30.f);
     }},
};

TEST_P(ConsoleRowInGame, HasItsEffect)
{
    const Case& row = GetParam();
    // Rows with nothing to prepare hold null here, and calling an empty `std::function` would
    // throw.
    if (row.before)
        row.before(*this);
    row.act();
    // The effect may take several frames, such as a scene reload, so it is polled up to a limit
    // instead of being checked once.
    EXPECT_TRUE(RunUntil(row.effect, 10));
}

INSTANTIATE_TEST_SUITE_P(EveryRowAndButton, ConsoleRowInGame, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST_F(ConsoleInGame, PressesAndDragsOnTheConsoleDoNotReachTheGame)
{
    TestWindow window("Console");
    ASSERT_TRUE(RunUntilPlaying());
    int heard = 0;
    Object listener;
    Fingers::OnFingerUpdate().Subscribe(listener, [&](const Finger&) { ++heard; });
    const auto frame = [&] {
        Frames();
        window.Window().DrawFrame();
    };
    // A press, a drag and a release of the mouse, then of a finger, at a height of `y` of the window's 960.
    const auto dragAt = [&](int y) {
        // The mouse is given in pixels and the finger in fractions of the window, so 200 becomes
        // 200 / 540, about 0.37, and both follow the same path. A frame after each event lets the
        // game see press, move and release apart.
        window.Send(TestWindow::Mouse(SDL_MOUSEBUTTONDOWN, 200, y));
        frame();
        window.Send(TestWindow::Mouse(SDL_MOUSEMOTION, 300, y));
        frame();
        window.Send(TestWindow::Mouse(SDL_MOUSEBUTTONUP, 300, y));
        frame();
        window.Send(TestWindow::Touch(SDL_FINGERDOWN, 200.f / 540, float(y) / 960));
        frame();
        window.Send(TestWindow::Touch(SDL_FINGERMOTION, 300.f / 540, float(y) / 960));
        frame();
        window.Send(TestWindow::Touch(SDL_FINGERUP, 300.f / 540, float(y) / 960));
        frame();
    };

    window.Send(TestWindow::Key(SDL_KEYDOWN, SDLK_F1));
    window.Send(TestWindow::Key(SDL_KEYUP, SDLK_F1));
    ASSERT_TRUE(Console().IsOpen());
    frame();
    for (const int y : {40, 300, 500}) {
        dragAt(y);
        EXPECT_EQ(heard, 0) << "on the console at " << y;
    }

    // Proves that the listener works: without a drag that is heard, the zeros above would also
    // pass if nothing had ever been delivered.
    dragAt(850);
    EXPECT_GT(heard, 0) << "below the console, the game has them";
    EXPECT_TRUE(IsIn(GameState::Playing));
}

TEST_F(ConsoleInGame, AThreeFingerTapOpensTheConsoleWhichATouchThenWorks)
{
    TestWindow window("Console");
    ASSERT_TRUE(RunUntilPlaying());
    const auto frame = [&] {
        Frames();
        window.Window().DrawFrame();
    };
    const auto tapWithThreeFingers = [&] {
        // The three presses are sent before a frame is run, so they are down together, at 0.2, 0.4
        // and 0.6 of the width. Distinct ids keep them from counting as one finger.
        for (SDL_FingerID finger = 1; finger <= 3; ++finger)
            window.Send(TestWindow::Touch(SDL_FINGERDOWN, 0.2f * float(finger), 0.8f, finger));
        frame();
        for (SDL_FingerID finger = 1; finger <= 3; ++finger)
            window.Send(TestWindow::Touch(SDL_FINGERUP, 0.2f * float(finger), 0.8f, finger));
        frame();
    };

    tapWithThreeFingers();
    ASSERT_TRUE(Console().IsOpen());
    frame();
    // "WinGame", the fourth button of the first page, at the top left of the console.
    window.Send(TestWindow::Touch(SDL_FINGERDOWN, 45.f / 540, 138.f / 960));
    frame();
    // Lifted where it was pressed, at pixel 45, 138 of the 540 by 960 window. The point is fixed,
    // so a change to the page's layout or to the order of its buttons needs new numbers.
    window.Send(TestWindow::Touch(SDL_FINGERUP, 45.f / 540, 138.f / 960));
    frame();
    frame();
    EXPECT_TRUE(IsIn(GameState::Won));

    // The same gesture closes the console again.
    tapWithThreeFingers();
    EXPECT_FALSE(Console().IsOpen());
}

} // namespace
} // namespace Testing
