#include "ApplicationTest.h"
#include "levels/menus/RetryButtonHandler.h"
#include "platform/Time.h"
#include "platform/Tween.h"

namespace Testing {
namespace {

using Orvane::GameSystem::GameState;
using Strings = std::vector<std::string>;

class LevelFlow : public ApplicationTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        framesPerSecond = GetParam();
        ApplicationTest::SetUp();
    }

    /// Runs until the state is entered with its menu, alone, up; and, when asked, until that menu has finished
    /// appearing, as it has by the time a player could end a level.
    void ExpectState(GameState state, const std::string& menu, bool settled)
    {
        EXPECT_TRUE(RunUntil(
            [&] {
                return Game() && Game()->CurrentGameState() == state && PanelsUp() == Strings{menu} &&
                       (!settled || PanelsAreSettled());
            },
            10))
            << "waiting for " << ToString(state) << " with " << menu
            << "; panels up: " << ::testing::PrintToString(PanelsUp());
    }

    /// From the loading panel, alone, to the home menu of the next game.
    void ExpectReload(const std::string& levelId)
    {
        EXPECT_TRUE(RunUntil([] { return PanelsUp() == Strings{"LoadingPanel"}; }, 5));
        ASSERT_TRUE(RunUntilReady());
        EXPECT_EQ(LevelId(), levelId);
    }
};

TEST_P(LevelFlow, GoesFromTheLoadingPanelThroughAWinAndAFailWithTheMenuOfEachState)
{
    ExpectReload("L1");
    EXPECT_EQ(Counter(), 0);

    // The home menu starts the game by itself, and the won menu reloads the game scene by itself.
    ExpectState(GameState::Playing, "GamePlayMenu", true);
    Game()->WinGame();
    ExpectState(GameState::Won, "GameWonMenu", false);
    EXPECT_EQ(Counter(), 1);
    ExpectReload("L2");

    ExpectState(GameState::Playing, "GamePlayMenu", true);
    Game()->FailGame();
    ExpectState(GameState::Failed, "GameFailMenu", true);
    FindComponent<Orvane::StandardUiComponents::RetryButtonHandler>()->OnRetryButtonClick();
    ExpectReload("L2");
    EXPECT_EQ(Counter(), 1);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, LevelFlow, ::testing::Values(10, 60));

using Application = ApplicationTest;

TEST_F(Application, KeepsTheLevelCounterAcrossARestart)
{
    ASSERT_TRUE(RunUntilReady());
    Game()->WinGame();
    Restart();
    ASSERT_TRUE(RunUntilReady());
    EXPECT_EQ(Counter(), 1);
    EXPECT_EQ(LevelId(), "L2");
}

TEST_F(Application, LeavesNothingBehindAfterTwentyReloads)
{
    ASSERT_TRUE(RunUntilReady());
    // Past the loading panel's fallback wait, which outlives its load.
    Advance(6);
    const int objects = Scenes::LiveObjectCount();
    const int routines = RunningTaskCount();
    const int tweens = Tweens::ActiveCount();

    for (int i = 0; i < 20; ++i) {
        const auto before = Game();
        SceneLoader()->CleanAndReload();
        ASSERT_TRUE(RunUntil([&] { return Game() && Game() != before; }) && RunUntilReady()) << "reload " << i;
    }
    Advance(6);

    EXPECT_EQ(Scenes::LiveObjectCount(), objects);
    EXPECT_EQ(RunningTaskCount(), routines);
    EXPECT_EQ(Tweens::ActiveCount(), tweens);
}

TEST_F(Application, ShowsAReturningPlayerTheMetaSceneWhenAsked)
{
    ASSERT_TRUE(RunUntilReady());
    ASSERT_TRUE(RunUntil([] { return Game()->IsGamePlaying(); }));
    const double asked = Time::Now();
    SceneLoader()->LoadMetaScene(true);

    // The meta scene reports itself activated, so the loading panel goes well before its fallback.
    ASSERT_TRUE(RunUntil([] { return SceneLoader()->IsSceneOpen("Meta") && PanelsUp() != Strings{"LoadingPanel"}; }));
    EXPECT_LT(Time::Now() - asked, 4);
    EXPECT_FALSE(Levels()->CurrentLevelHandler());
    EXPECT_EQ(SceneLoader()->ActiveScenes(), (Strings{"Scenes/Game.scene", "Scenes/Meta.scene"}));
}

TEST_F(Application, RunsWithoutAnErrorOrAnUnexpectedWarning)
{
    ASSERT_TRUE(RunUntilReady());
    // The framework's injector always says that it takes the first scene's context over.
    EXPECT_THAT(log.Warnings(),
                ::testing::ElementsAre("Scene does not have a VyraFramework.", "Adding additional installers"));
}

} // namespace
} // namespace Testing
