#include "CombatLevel.h"
#include "gameplay/deaths/PlayerDeath.h"
#include "gameplay/deaths/RagdollDeath.h"
#include "platform/Physics.h"
#include "platform/Spline.h"

namespace {

using namespace Testing;
using namespace Orvane;

/// The same fights at 10, 30, 60 and 144 frames a second.
class Fight : public CombatLevel, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        framesPerSecond = GetParam();
        CombatLevel::SetUp();
    }

    /// The enemy's front face, which the runner's own front reaches half a unit before its middle does.
    static constexpr float EnemyAt = 40;
    static constexpr float Reach = EnemyAt - 1;
};

TEST_P(Fight, AnEqualLevelStrikesTheEnemyDownBeforeReachingItAndGainsItsHealth)
{
    startLevel = 12;
    BuildFightLevel({{EnemyAt, 0, 12}});
    StartGame();

    ASSERT_TRUE(RunUntil([&] { return !GetEnemy(0).Animator()->IsEnabled(); }, 10));
    // The hit frame comes while the runner is still short of the enemy.
    EXPECT_LT(Distance(), Reach);
    EXPECT_EQ(Level(), 24);
    for (const Ref<RigidBody>& limb : GetEnemy(0).ragdollDeath()->RagdollRigidbodies())
        EXPECT_FALSE(limb->IsKinematic());

    Advance(2);
    EXPECT_EQ(pushes, 0);
    EXPECT_EQ(Level(), 24);
    EXPECT_GT(Distance(), EnemyAt + 5);
    EXPECT_TRUE(GetPlayer().IsAlive());
}

TEST_P(Fight, OneLevelLessIsPushedBackToLevelOneGetsUpAndRunsOnRoundTheEnemy)
{
    startLevel = 11;
    BuildFightLevel({{EnemyAt, 0, 12}});
    StartGame();

    ASSERT_TRUE(RunUntil([&] { return !Death().isPlayerOnGround; }, 10));
    // The blow lands while the runner still stands in the enemy's ray, short of the enemy.
    const double downAt = Distance();
    EXPECT_LT(downAt, Reach);
    EXPECT_FALSE(GetPlayer().IsTouchBound());

    ASSERT_TRUE(RunUntil([&] { return Death().isPlayerOnGround; }, 3));
    EXPECT_EQ(Level(), 1);
    // It got up as far back as the push threw it, from where it fell.
    EXPECT_NEAR(Distance(), downAt + 10 * PushFall - FallDistance(), 10.0 / GetParam() + 0.1);
    EXPECT_TRUE(GetPlayer().IsTouchBound());
    EXPECT_TRUE(Follower().IsEnabled());

    // The fall left room to steer out of the enemy's way before it could strike again.
    Drag(0.3f, 4);
    ASSERT_TRUE(RunUntil([&] { return Distance() > EnemyAt + 5; }, 5));
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(Level(), 1);
    EXPECT_TRUE(GetPlayer().IsAlive());
    EXPECT_TRUE(GetEnemy(0).IsAlive);
    EXPECT_TRUE(results.empty());
}

TEST_P(Fight, ARunnerWhoLeavesTheRayBeforeTheBlowLandsEscapes)
{
    startLevel = 3;
    BuildFightLevel({{EnemyAt, 0, 12}});
    StartGame();

    ASSERT_TRUE(RunUntil([&] { return GetEnemy(0).isAttacking; }, 10));
    GetPlayer().SetCurrentHorizontalValue(3);
    Follower().SetMotionOffset({3, 0});
    Follower().Rebuild();

    ASSERT_TRUE(RunUntil([&] { return Distance() > EnemyAt + 5; }, 5));
    EXPECT_EQ(pushes, 0);
    EXPECT_EQ(Level(), 3);
    EXPECT_FALSE(GetEnemy(0).isAttacking);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, Fight, ::testing::Values(10, 30, 60, 144));

class AttackSide : public CombatLevel, public ::testing::WithParamInterface<std::pair<float, int>> {};

TEST_P(AttackSide, IsTheSideTheEnemyStandsOnAndThrowsItThatWay)
{
    const auto [x, side] = GetParam();
    startLevel = 5;
    BuildFightLevel({{40, x, 5}});
    StartGame();
    Drag(x / characterSettings->horizontalSpeed, 4);

    ASSERT_TRUE(RunUntil([&] { return !GetEnemy(0).Animator()->IsEnabled(); }, 10));
    EXPECT_EQ(BodyAnimator().GetFloat("AttackType"), float(side));
    Advance(0.05);
    const Vector3 thrown = GetEnemy(0).ragdollDeath()->headRb->Velocity();
    EXPECT_EQ(Sign(thrown.x), float(side));
    EXPECT_GT(thrown.z, 0);
}

INSTANTIATE_TEST_SUITE_P(EnemyX, AttackSide,
                         ::testing::Values(std::pair{2.5f, 1}, std::pair{-0.1f, -1}, std::pair{-2.f, -1}));

} // namespace
