/*
 * Checks the time between the start of a strike and its hit frame, when the blow lands. An enemy
 * stops counting as alive as soon as it is struck, but falls and gives its level only when the
 * stored callback runs. The tests step into that gap with a second attack, a repeated event or a
 * push, and then read the level and the ragdoll.
 */
#include "CombatLevel.h"
#include "gameplay/animation/AnimationEventBase.h"
#include "gameplay/characters/PlayerAnimation.h"
#include "gameplay/deaths/PlayerDeath.h"
#include "gameplay/deaths/RagdollDeath.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Spline.h"

namespace {

using namespace Testing;
using namespace Orvane;

class Strikes : public CombatLevel {
protected:
    void Start(std::vector<EnemySpot> spots)
    {
        BuildFightLevel(std::move(spots));
        StartGame();
    }

    // The head stays kinematic until the ragdoll takes over, so this turns true at the fall, later
    // than `IsAlive` turns false.
    static bool IsDown(Enemy& enemy) { return !enemy.ragdollDeath()->headRb->IsKinematic(); }
};

TEST_F(Strikes, ANewAttackLandsTheStrikeWhoseHitFrameHasNotCome)
{
    startLevel = 10;
    Start({{40, 0, 4}});
    ASSERT_TRUE(RunUntil([&] { return !GetEnemy(0).IsAlive; }, 10));
    EXPECT_FALSE(IsDown(GetEnemy(0)));

    // A wall reached before the hit frame: the enemy falls first, and the wall's blow waits for its own hit frame.
    bool isWallBroken = false;
    GetPlayer().InitAnimationEvent([&] { isWallBroken = true; }, 0);
    EXPECT_TRUE(IsDown(GetEnemy(0)));
    EXPECT_EQ(Level(), 14);
    EXPECT_FALSE(isWallBroken);
    Advance(AttackHit + 0.05);
    EXPECT_TRUE(isWallBroken);
    EXPECT_EQ(Level(), 14);
}

TEST_F(Strikes, AnEnemyDiesAndGivesItsHealthOnce)
{
    startLevel = 10;
    Start({{40, 0, 4}});
    ASSERT_TRUE(RunUntil([&] { return IsDown(GetEnemy(0)); }, 10));
    EXPECT_EQ(Level(), 14);
    // The hit frame's callback stays stored, and a second event runs it again.
    GetPlayer().animationEventBase()->OnAnimationEventTriggered();
    // Neither the repeated callback nor a direct death may add the enemy's 4 to the level again.
    GetEnemy(0).Death(1);
    EXPECT_EQ(Level(), 14);
}

TEST_F(Strikes, AKnockedDownPlayerStrikesNothingAndStrikesAgainOnceUp)
{
    startLevel = 10;
    // Far enough away that the runner cannot meet it before the test moves it.
    Start({{200, 0, 1}});
    Advance(0.5);
    Death().PrepPush();
    Advance(PushFall + 0.1);
    // An enemy it could beat comes into its ray while it lies.
    GetEnemy(0).GetTransform().SetPosition(GetPlayer().GetTransform().Position() + Vector3(0, 0, 3));
    bool struck = false;
    GetPlayer().InitAnimationEvent([&] { struck = true; }, 0);
    Advance(0.3);
    EXPECT_TRUE(GetEnemy(0).IsAlive);
    EXPECT_FALSE(struck);
    EXPECT_EQ(BodyAnimator().CurrentStateName(), "Push");

    ASSERT_TRUE(RunUntil([&] { return Death().isPlayerOnGround; }, 3));
    ASSERT_TRUE(RunUntil([&] { return IsDown(GetEnemy(0)); }, 3));
    // The push took the player down to level 1, and the enemy adds 1.
    EXPECT_EQ(Level(), 2);
}

TEST_F(Strikes, APushLandsAPendingStrikeFirstAndDoesNothingToAPlayerAlreadyDown)
{
    startLevel = 10;
    Start({{40, 0, 4}});
    ASSERT_TRUE(RunUntil([&] { return !GetEnemy(0).IsAlive; }, 10));
    // The pending strike has to land within this call, before the fall.
    Death().PrepPush();
    EXPECT_TRUE(IsDown(GetEnemy(0)));
    EXPECT_FALSE(Death().isPlayerOnGround);

    Advance(PushFall + 0.1);
    // The 4 just gained is lost with the rest.
    EXPECT_EQ(Level(), 1);
    Death().PrepPush();
    EXPECT_FALSE(BodyAnimator().GetBool("Push"));
    ASSERT_TRUE(RunUntil([&] { return Death().isPlayerOnGround; }, 3));
    Advance(2);
    EXPECT_EQ(pushes, 1);
    EXPECT_TRUE(Death().isPlayerOnGround);
}

using AttackSideChoice = EngineTest;

TEST_F(AttackSideChoice, OfAnEnemyOnTheMiddleIsEitherSideAlike)
{
    const PlayerAnimation& animation = NewObject().AddComponent<PlayerAnimation>();
    int right = 0;
    int left = 0;
    for (int i = 0; i < 2000; ++i) {
        const int side = animation.GetAttackType({0, 0, 10});
        (side == 1 ? right : left) += 1;
        // The tally counts everything but 1 as left, so other values must be caught here.
        ASSERT_TRUE(side == 1 || side == -1);
    }
    // For 2000 even draws the standard deviation is about 22, so a margin of 100 is rarely
    // exceeded by chance.
    EXPECT_NEAR(right, 1000, 100);
    EXPECT_NEAR(left, 1000, 100);
}

} // namespace
