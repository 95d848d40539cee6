/*
 * Plays whole boss fights on a straight track at several frame rates and checks their outcome and
 * timing. A runner of level 20 beats a boss of health 20, while one of level 19 is struck down.
 * Each test sets startLevel, builds the level, starts the game and then steps time until the next
 * event, noting the clock there. Delays are compared with a tolerance of about one frame, since an
 * event can be seen only at a frame's end.
 */
#include "CombatLevel.h"
#include "gameplay/deaths/PlayerDeath.h"
#include "gameplay/deaths/RagdollDeath.h"
#include "gameplay/objects/Wall.h"
#include "platform/Animation.h"
#include "platform/Cameras.h"
#include "platform/Physics.h"
#include "platform/Spline.h"
#include "platform/Time.h"

namespace {

using namespace Testing;
using namespace Orvane;
using GameSystem::GameState;

class BossFight : public CombatLevel, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        // The rate has to be in place before the base fixture sets up, which is why this comes
        // first.
        framesPerSecond = GetParam();
        CombatLevel::SetUp();
    }

    double Frame() const { return 1.0 / GetParam(); }
};

TEST_P(BossFight, BeatenItFliesThroughItsWallsFallsAndTheLevelIsWonOneAndAHalfSecondsLater)
{
    startLevel = 20;
    BuildFightLevel({}, BossSpot{.distance = 60, .health = 20, .walls = 2});
    // A constant curve keeps the flight at one speed, so that distance divided by speed gives its
    // duration below.
    boss->movementCurve = AnimationCurve::Constant(1);
    // Measured before the game starts, while the boss still stands at its place.
    const float flight = Engine::Distance(boss->GetTransform().Position(), platform->endPoint->Position());
    StartGame();

    ASSERT_TRUE(RunUntil([&] { return !boss->IsAlive; }, 10));
    // The strike stops the runner on the spot, short of the boss.
    EXPECT_FALSE(Follower().IsEnabled());
    const Vector3 stoppedAt = GetPlayer().GetTransform().Position();
    EXPECT_LT(stoppedAt.z, boss->GetTransform().Position().z - 1);

    ASSERT_TRUE(RunUntil([&] { return platform->bossFollowCam->IsEnabled(); }, 1));
    const double flewAt = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return boss->HasLanded(); }, 5));
    // Taken on the unscaled clock, unlike flewAt, because the wait for the win is compared in
    // unscaled time.
    const double landedAt = Time::UnscaledNow();
    // At 23 units a second, in fixed steps, whatever the frame rate.
    EXPECT_NEAR(Time::Now() - flewAt, flight / 23, Frame() + 2 * Time::FixedDelta);
    // The boss may stop up to 0.4 short of the end point, plus the distance it covers in one fixed
    // step.
    EXPECT_LT(Engine::Distance(boss->GetTransform().Position(), platform->endPoint->Position()),
              0.4f + 23 * Time::FixedDelta);
    // Each wall was broken by the second of the boss's two colliders, and tilted it once: first one way, then back.
    const std::vector<Ref<Wall>> walls = FindComponents<Wall>();
    ASSERT_EQ(walls.size(), 2u);
    for (const Ref<Wall>& wall : walls)
        EXPECT_TRUE(wall->IsBroken());
    EXPECT_EQ(boss->rotateValue, 1);
    EXPECT_FALSE(boss->Animator()->IsEnabled());
    for (const Ref<RigidBody>& limb : boss->ragdollDeath()->RagdollRigidbodies())
        EXPECT_FALSE(limb->IsKinematic());

    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 3));
    EXPECT_NEAR(Time::UnscaledNow() - landedAt, 1.5, Frame() + 1e-6);
    EXPECT_EQ(results, std::vector{GameState::Won});
    EXPECT_EQ(levelService->CurrentLevelNumber(), 1);
    EXPECT_EQ(GetPlayer().GetTransform().Position(), stoppedAt);
    // Gives a second result time to arrive, so that the count shows the win is reported once.
    Advance(2);
    EXPECT_EQ(results.size(), 1u);
}

TEST_P(BossFight, StrikesAWeakerRunnerOnceAndThePushOnThePlatformFailsTheLevel)
{
    // One level below the boss's health of 20 is enough to lose.
    startLevel = 19;
    BuildFightLevel({}, BossSpot{.distance = 60, .health = 20});
    StartGame();

    ASSERT_TRUE(RunUntil([&] { return Death().HasDied(); }, 10));
    const double diedAt = Time::UnscaledNow();
    EXPECT_TRUE(boss->IsAlive);
    EXPECT_TRUE(boss->isAttacking);
    // It was struck on the platform, which took its steering.
    EXPECT_FALSE(GetPlayer().canMove);
    EXPECT_FALSE(GetPlayer().IsAlive());
    EXPECT_FALSE(BodyAnimator().IsEnabled());

    ASSERT_TRUE(RunUntil([&] { return rig->ActiveCameraIndex() == CameraFollower::DeathCamera; }, 3));
    EXPECT_NEAR(Time::UnscaledNow() - diedAt, 0.2, Frame() + 1e-6);
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 3));
    EXPECT_NEAR(Time::UnscaledNow() - diedAt, 0.4, Frame() + 1e-6);
    EXPECT_EQ(results, std::vector{GameState::Failed});
    // PushCounter adds one each time the player goes down, so a second strike after a recovery
    // would show here.
    EXPECT_EQ(pushes, 1);
}

TEST_P(BossFight, APendingWinEndsWithItsLevel)
{
    startLevel = 20;
    BuildFightLevel({}, BossSpot{.distance = 60, .health = 20});
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return boss && boss->HasLanded(); }, 15));
    // The win is due 1.5 seconds after the landing. The level is destroyed at 0.5, and the 2
    // seconds that follow run well past the due time.
    Advance(0.5);
    // The level goes, as a reload takes it, while the win waits.
    Destroy(manager->GetGameObject());
    Destroy(boss->GetGameObject());
    Advance(2);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(State(), GameState::Playing);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, BossFight, ::testing::Values(10, 30, 60, 144));

} // namespace
