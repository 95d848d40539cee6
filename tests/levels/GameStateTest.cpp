/*
 * Drives the game service through its operations and checks three records of them: the states it
 * announces, the analytics calls that reach the recorder through the framework handler, and the
 * level counter read back from the level service. The set-up puts all the services on one object,
 * with a pool of six levels and the counter at 4. States and analytics calls are collected in the
 * order they arrive, so a test can compare a whole sequence and notice a missing, doubled or
 * misplaced entry.
 */
#include "LevelsTest.h"
#include "core/data/DataService.h"
#include "framework/VyraFrameworkHandler.h"
#include "framework/analytics/VyraAnalytics.h"
#include "framework/config/VyraRemoteConfig.h"
#include "framework/settings/VyraFrameworkSettings.h"
#include "interface/menus/MenuService.h"
#include "interface/panels/PanelService.h"
#include "levels/game/GameService.h"
#include "levels/level/LevelService.h"
#include "levels/menus/HomeMenu.h"
#include "platform/ui/Canvas.h"

#include <climits>

namespace Testing {
namespace {

using namespace Orvane;
using GameSystem::GameService;
using GameSystem::GameState;
using Strings = std::vector<std::string>;

// Turns each reported game start and game end into one line of text. The status stands in quotes
// so that an empty one still shows in the comparison.
class RecordingAnalytics final : public Framework::Analytics::VyraAnalytics {
public:
    void Init(bool /*consent*/) override {}
    void OnGameStarted(int levelIndex, const std::string& levelId, const std::string& status) override
    {
        calls.push_back(fmt::format("started {} {} '{}'", levelIndex, levelId, status));
    }
    void OnGamePlayed(int levelIndex, const std::string& levelId, bool isSuccessful, const std::string& status) override
    {
        calls.push_back(fmt::format("played {} {} {} '{}'", levelIndex, levelId, isSuccessful, status));
    }
    void TrackProgression(const Framework::Analytics::ProgressionData&) override {}
    void TrackEvent(const std::string&, const Framework::Analytics::EventParameters&) override {}
    void TrackEvent(const std::string&) override {}

    Strings calls;
};

class GameStates : public LevelsTest {
protected:
    void SetUp() override
    {
        LevelsTest::SetUp();
        // The counter has to be in the save store before the build, because the level service
        // picks its level from it: counter 4 gives the fifth level of the pool, "E".
        SetCounter(4);
        auto setup = std::make_shared<LevelSystem::LevelSetup>();
        setup->poolSet = Set("Pool", {"A", "B", "C", "D", "E", "F"});
        // The default text names only "A" and would cut the set down to that level. With no text
        // and no fallback set, the whole pool is played in its own order.
        levelOrder.clear();
        Build([&](GameObject& root) -> GameObject& {
            root.AddComponent<Ui::Canvas>();
            root.AddComponent<PanelSystem::PanelService>();
            root.AddComponent<MenuSystem::MenuService>();
            auto& menu = root.CreateChild("Home").AddComponent<MenuSystem::HomeMenu>();
            // Otherwise the menu would start the game by itself and add a Playing state that no
            // test asked for.
            menu.autoStartGame = false;
            home = menu;
            auto remote = std::make_shared<Framework::Config::VyraRemoteConfig>();
            remote->Construct(frameworkSettings, analytics);
            root.AddComponent<Framework::VyraFrameworkHandler>().Construct(frameworkSettings, analytics, remote,
                                                                           nullptr, nullptr);
            root.AddComponent<DataSystem::DataService>();
            root.AddComponent<LevelSystem::LevelService>().levelSetup = setup;
            game = root.AddComponent<GameService>();
            // Subscribing inside the build comes early enough to catch Ready; a later subscription
            // would miss the first entry that the tests expect.
            game->OnGameStateChanged.Subscribe(*game, [this](GameState state) { states.push_back(state); });
            return root;
        });
    }

    int Counter() const { return Vyra::GetService<LevelSystem::LevelService>()->CurrentLevelNumber(); }

    std::shared_ptr<VyraFrameworkSettings> frameworkSettings = std::make_shared<VyraFrameworkSettings>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    Ref<GameService> game;
    Ref<MenuSystem::HomeMenu> home;
    std::vector<GameState> states;
};

TEST_F(GameStates, ShowTheHomeMenuAtTheEndOfTheFrameAfterEnteringReady)
{
    EXPECT_EQ(states, std::vector{GameState::Ready});
    EXPECT_FALSE(home->IsAppearing());
    Frames();
    // Either state will do, since the menu may still be on its way in when the frame is over.
    EXPECT_TRUE(home->IsAppearing() || home->IsVisible());
}

TEST_F(GameStates, ReportCountAndChangeStateAsEachOperationSays)
{
    EXPECT_EQ(game->CurrentGameState(), GameState::Ready);
    EXPECT_TRUE(Vyra::GetService<DataSystem::DataService>()->IsNewUser());

    game->StartGame();
    EXPECT_FALSE(Vyra::GetService<DataSystem::DataService>()->IsNewUser());
    game->WinGame();
    EXPECT_EQ(Counter(), 5);
    game->FailGame();
    EXPECT_EQ(Counter(), 5);
    game->PauseGame();
    game->ResumeGame();
    game->WinGame();
    EXPECT_EQ(Counter(), 6);

    // A win is reported with the number that was played and only then raises the counter: "played
    // 4", then 5. The level stays "E" throughout, because the loaded level does not change with
    // the counter. Pausing and resuming show up in the states but not in the analytics.
    EXPECT_EQ(analytics->calls,
              (Strings{"started 4 E ''", "played 4 E true ''", "played 5 E false ''", "played 5 E true ''"}));
    // Ready comes during the service's own start.
    EXPECT_EQ(states, (std::vector{GameState::Ready, GameState::Playing, GameState::Won, GameState::Failed,
                                   GameState::Paused, GameState::Playing, GameState::Won}));
}

TEST_F(GameStates, ReportAGameStartWhenSkippingOneThatHadNotStarted)
{
    game->SkipGame();
    game->StartGame();
    game->SkipGame();
    // The first skip comes from Ready, so a start is reported before its end and the two stay
    // paired; the second follows a real start and adds only the end. Each skip raises the counter
    // by one, from 4 to 6.
    EXPECT_EQ(analytics->calls, (Strings{"started 4 E ''", "played 4 E false 'skipped'", "started 5 E ''",
                                         "played 5 E false 'skipped'"}));
    EXPECT_EQ(Counter(), 6);
    EXPECT_TRUE(game->IsGameSkipped());

    game->SetCurrentGameState(GameState::Skipped);
    EXPECT_EQ(states.back(), GameState::Skipped);
    EXPECT_EQ(states.size(), 5u);
}

TEST_F(GameStates, NeverTakeTheCounterBelowZeroOrPastTheLargestNumber)
{
    // This writes to the save store after the service was built, and the service still answers
    // from it, reading -3 as 0.
    SetCounter(-3);
    EXPECT_EQ(Counter(), 0);
    SetCounter(INT_MAX);
    // One more than INT_MAX would overflow a signed int, so the win has to leave the number as it
    // is.
    game->WinGame();
    EXPECT_EQ(Counter(), INT_MAX);
}

} // namespace
} // namespace Testing
