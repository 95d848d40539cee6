#include "ApplicationTest.h"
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

    /// Runs until the state is entered and its menu, alone, is up and has finished appearing.
    void ExpectState(GameState state, const std::string& menu)
    {
        EXPECT_TRUE(RunUntil(
            [&] {
                return Game() && Game()->CurrentGameState() == state && PanelsUp() == Strings{menu} &&
                       PanelsAreSettled();
            },
            10))
            << "waiting for " << ToString(state) << " with " << menu
            << "; panels up: " << ::testing::PrintToString(PanelsUp());
    }
};

TEST_P(LevelFlow, GoesFromTheLoadingPanelThroughAWinAndAFailWithTheMenuOfEachState)
{
    EXPECT_TRUE(RunUntil([] { return PanelsUp() == Strings{"LoadingPanel"}; }, 1));
    ASSERT_TRUE(RunUntilReady());
    EXPECT_EQ(LevelId(), "L1");
    EXPECT_EQ(Counter(), 0);

    Game()->StartGame();
    ExpectState(GameState::Playing, "GamePlayMenu");
    Game()->WinGame();
    ExpectState(GameState::Won, "GameWonMenu");
    EXPECT_EQ(Counter(), 1);

    SceneLoader()->LoadGameScene(true);
    EXPECT_TRUE(RunUntil([] { return PanelsUp() == Strings{"LoadingPanel"}; }, 5));
    ASSERT_TRUE(RunUntilReady());
    EXPECT_EQ(LevelId(), "L2");

    Game()->StartGame();
    ExpectState(GameState::Playing, "GamePlayMenu");
    Game()->FailGame();
    ExpectState(GameState::Failed, "GameFailMenu");

    SceneLoader()->CleanAndReload();
    ASSERT_TRUE(RunUntilReady());
    EXPECT_EQ(LevelId(), "L2");
    EXPECT_EQ(Counter(), 1);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, LevelFlow, ::testing::Values(10, 60));

using Application = ApplicationTest;

TEST_F(Application, KeepsTheLevelCounterAcrossARestart)
{
    ASSERT_TRUE(RunUntilReady());
    Game()->StartGame();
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

TEST_F(Application, RunsWithoutAnErrorOrWarning)
{
    ASSERT_TRUE(RunUntilReady());
    EXPECT_THAT(log.Warnings(), ::testing::IsEmpty());
}

} // namespace
} // namespace Testing
