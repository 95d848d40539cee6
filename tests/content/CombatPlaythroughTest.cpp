/*
 * Plays short generated levels to their end and checks who wins each fight, where the blow lands
 * and how long the result takes. Each test loads a level from JSON, runs until an event such as a
 * landing or a death, notes the time, and runs on to the result. Combat repeats this at four frame
 * rates, so time checks allow one frame of error. Deaths does the same for obstacles, with its
 * expected delays in a table.
 */
#include "Playthrough.h"
#include "content/characters/BodyClips.h"
#include "content/characters/CharacterTuning.h"
#include "gameplay/bars/ProgressBarBase.h"
#include "gameplay/cameras/CameraFollower.h"
#include "gameplay/deaths/PlayerDeath.h"
#include "gameplay/enemies/Boss.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/objects/Wall.h"
#include "platform/Animation.h"
#include "platform/Time.h"

#include <fmt/format.h>

namespace {

using namespace Testing;
using namespace Orvane;
using GameSystem::GameState;

/// Each playthrough at 10, 30, 60 and 144 frames a second.
class Combat : public Playthrough, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        // Set before the base SetUp, so the rate is already in place when the playthrough starts.
        framesPerSecond = GetParam();
        Playthrough::SetUp();
    }

    int Value() const { return GetPlayer().progressBarBase()->currentProgressBarValue(); }
    double Distance() const { return Follower().Track()->DistanceAt(Follower().Percent()); }
    // The length of one frame in seconds, used as tolerance: 0.1 at 10 frames a second, about
    // 0.007 at 144.
    double Frame() const { return 1.0 / GetParam(); }
    PlayerDeath& Death() const { return *GetPlayer().playerDeath(); }
    Enemy& FirstEnemy() const { return *FindComponent<Enemy>(); }

    /// A straight road with one enemy at 50 and the finish at 120.
    static std::string OneEnemy(int startLevel, int health)
    {
        // Doubled braces come out of fmt::format as single ones; only the lone pairs are filled
        // in.
        return fmt::format(R"({{ "id": "Fight", "startLevel": {}, "tracks": {{ "main": [[0, 0], [0, 150]] }},
            "objects": [{{ "kind": "enemy", "at": 50, "health": {} }}, {{ "kind": "finish", "at": 120 }}] }})",
                           startLevel, health);
    }

    // Has no finish, so the level can end only through the boss, who stands at 60.
    static std::string BossLevel(int startLevel, int health, int walls)
    {
        return fmt::format(R"({{ "id": "Boss", "startLevel": {}, "tracks": {{ "main": [[0, 0], [0, 150]] }},
            "objects": [{{ "kind": "boss", "at": 60, "health": {}, "walls": {} }}] }})",
                           startLevel, health, walls);
    }
};

TEST_P(Combat, AnEqualLevelStrikesTheEnemyBeforeReachingItAndRunsOnToTheFinish)
{
    Load(OneEnemy(12, 12));
    ASSERT_TRUE(RunUntil([&] { return !FirstEnemy().IsAlive; }, 10));
    // The enemy's level is added to the runner's, 12 + 12 = 24, and may arrive a little after the
    // enemy's death, hence a wait of its own.
    ASSERT_TRUE(RunUntil([&] { return Value() == 24; }, 2));
    // Struck on the hit frame, with the runner still short of the enemy's front.
    EXPECT_LT(Distance(), 50 - 1);
    ASSERT_TRUE(RunToResult());
    EXPECT_EQ(State(), GameState::Won);
    EXPECT_EQ(Value(), 24);
    EXPECT_TRUE(Death().isPlayerOnGround);
}

TEST_P(Combat, OneLevelLessIsPushedBackToLevelOneAndStillReachesTheFinishRoundTheEnemy)
{
    Load(OneEnemy(11, 12));
    // Being knocked off the ground and landing again are awaited separately; a wait for the ground
    // alone would succeed at once, before any blow.
    ASSERT_TRUE(RunUntil([&] { return !Death().isPlayerOnGround; }, 10));
    // The blow landed while the runner stood in the enemy's ray, short of it.
    EXPECT_LT(Distance(), 50 - 1);
    ASSERT_TRUE(RunUntil([&] { return Death().isPlayerOnGround; }, 3));
    EXPECT_EQ(Value(), 1);
    EXPECT_TRUE(GetPlayer().IsTouchBound());

    // Getting up leaves room to steer out of the enemy's way before its ray reaches the runner again.
    SteerTo(2);
    ASSERT_TRUE(RunToResult());
    EXPECT_EQ(State(), GameState::Won);
    EXPECT_EQ(Value(), 1);
    // The runner went round the enemy and did not beat it, which also explains why the value
    // stayed at 1.
    EXPECT_TRUE(FirstEnemy().IsAlive);
}

TEST_P(Combat, TheBeatenBossFliesThroughItsWallsAndTheLevelIsWonOneAndAHalfSecondsLater)
{
    Load(BossLevel(20, 15, 2));
    Boss& boss = *FindComponent<Boss>();
    // Time is counted from the landing and not from the winning blow, because the flight takes
    // time of its own.
    ASSERT_TRUE(RunUntil([&] { return boss.HasLanded(); }, 20));
    const double landedAt = Time::UnscaledNow();
    for (const Ref<Wall>& wall : FindComponents<Wall>())
        EXPECT_TRUE(wall->IsBroken());
    // Broken walls stay in the scene as components. The count also proves that the loop above had
    // walls to check.
    EXPECT_EQ(FindComponents<Wall>().size(), 2u);
    ASSERT_TRUE(RunToResult());
    EXPECT_EQ(State(), GameState::Won);
    // At 10 frames a second anything from 1.4 to 1.6 seconds passes. The tiny extra term absorbs
    // rounding when the result falls just one frame off.
    EXPECT_NEAR(Time::UnscaledNow() - landedAt, 1.5, Frame() + 1e-6);
    EXPECT_EQ(levelService->CurrentLevelNumber(), 1);
}

TEST_P(Combat, AWeakerRunnerIsStruckDownByTheBossOnItsPlatformAndTheLevelFails)
{
    Load(BossLevel(5, 15, 1));
    ASSERT_TRUE(RunUntil([&] { return Death().HasDied(); }, 20));
    const double diedAt = Time::UnscaledNow();
    // Checked at the moment of death, before the result, so the runner must stop at once and not
    // only when the level fails.
    EXPECT_FALSE(GetPlayer().canMove);
    ASSERT_TRUE(RunToResult());
    EXPECT_EQ(State(), GameState::Failed);
    EXPECT_NEAR(Time::UnscaledNow() - diedAt, 0.4, Frame() + 1e-6);
    EXPECT_EQ(manager->CameraFollower->ActiveCameraIndex(), CameraFollower::DeathCamera);
}

TEST_P(Combat, AWallBreaksOnTheAttacksHitFrameBeforeTheRunnerReachesIt)
{
    Load(R"({ "id": "Wall", "tracks": { "main": [[0, 0], [0, 150]] },
              "objects": [{ "kind": "wall", "at": 40 }, { "kind": "finish", "at": 120 }] })");
    Wall& wall = *FindComponent<Wall>();
    ASSERT_TRUE(RunUntil([&] { return wall.IsBroken(); }, 10));
    // The runner's front, half a unit ahead of its middle, is still short of the wall's face.
    EXPECT_LT(Distance() + 0.5, 40 - 0.25);
    ASSERT_TRUE(RunToResult());
    EXPECT_EQ(State(), GameState::Won);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, Combat, ::testing::Values(10, 30, 60, 144));

// One obstacle and its two delays in seconds. Both count from the death, so a saw turns the camera
// at 0.5 and fails the level at 1, half a second later.
struct ObstacleDeath {
    const char* kind;
    float cameraDelay;
    float failDelay;
};

class Deaths : public Playthrough, public ::testing::WithParamInterface<ObstacleDeath> {};

TEST_P(Deaths, TurnToTheDeathCameraAndFailAfterTheirDelays)
{
    const ObstacleDeath& death = GetParam();
    Load(fmt::format(R"({{ "id": "Death", "tracks": {{ "main": [[0, 0], [0, 150]] }},
        "objects": [{{ "kind": "{}", "at": 40 }}, {{ "kind": "finish", "at": 120 }}] }})",
                     death.kind));
    ASSERT_TRUE(RunUntil([&] { return GetPlayer().playerDeath()->HasDied(); }, 10));
    // Read once, before either wait, because both delays below are measured from it.
    const double diedAt = Time::UnscaledNow();
    ASSERT_TRUE(
        RunUntil([&] { return manager->CameraFollower->ActiveCameraIndex() == CameraFollower::DeathCamera; }, 3));
    EXPECT_NEAR(Time::UnscaledNow() - diedAt, death.cameraDelay, 1.0 / framesPerSecond + 1e-6);
    ASSERT_TRUE(RunToResult());
    EXPECT_EQ(State(), GameState::Failed);
    EXPECT_NEAR(Time::UnscaledNow() - diedAt, death.failDelay, 1.0 / framesPerSecond + 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, Deaths,
                         ::testing::Values(ObstacleDeath{"crack", 0.2f, 1.2f}, ObstacleDeath{"saw", 0.5f, 1},
                                           ObstacleDeath{"roller", 0.75f, 1.75f}),
                         [](const auto& info) { return std::string(info.param.kind); });

} // namespace
