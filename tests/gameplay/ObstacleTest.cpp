/*
 * Places obstacles on a track and checks when they kill or knock down the runner, and how they
 * move. Meetings come about in two ways: the runner drives into the obstacle over real frames, or
 * the test calls TriggerEnter itself to fix the moment and the runner's state. The outcome is read
 * back through Death().
 */
#include "TrackTest.h"
#include "content/objects/TrackObjects.h"
#include "gameplay/objects/CrackObstacle.h"
#include "gameplay/objects/PitchforkObstacle.h"
#include "gameplay/objects/RollerObstacle.h"
#include "gameplay/objects/SawObstacle.h"

#include <functional>

namespace Testing {
namespace {

using namespace Orvane;

struct DeathCase {
    std::string kind;
    std::function<void(TrackTest&, float x)> place;
};

class ObstacleDeath : public TrackTest, public ::testing::WithParamInterface<DeathCase> {
public:
    // Turns a template factory of one type into a callback of a common type, so that obstacles of
    // different classes fit one table. The factory is captured as a pointer and called when the
    // test places the obstacle, not when the table is built.
    template <class T>
    static std::function<void(TrackTest&, float)> Placing(Template<T> (*make)())
    {
        return [make](TrackTest& test, float x) { test.Place(make(), 30, x); };
    }
};

TEST_P(ObstacleDeath, KillsTheRunnerItMeetsOnce)
{
    AddRunner(10, 1.5f);
    GetParam().place(*this, 1.5f);
    // A death stops the runner where it meets the obstacle.
    ASSERT_TRUE(RunUntil([&] { return Death().HasDied(); }, 10));
    Advance(1);
    EXPECT_TRUE(Death().HasDied());
    EXPECT_FALSE(runner->IsAlive());
}

TEST_P(ObstacleDeath, NeverMeetsARunnerAtTheOtherLimit)
{
    AddRunner(10, -3);
    // The runner starts at x = -3, six units to the side of the obstacle, and goes well past
    // distance 30.
    GetParam().place(*this, 3);
    RunPast(45);
    EXPECT_FALSE(Death().HasDied());
}

// The kind becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Obstacles, ObstacleDeath,
                         ::testing::Values(DeathCase{"saw", ObstacleDeath::Placing(&Content::SawTemplate)},
                                           DeathCase{"roller", ObstacleDeath::Placing(&Content::RollerTemplate)},
                                           DeathCase{"crack", ObstacleDeath::Placing(&Content::CrackTemplate)}),
                         [](const auto& info) { return info.param.kind; });

using Obstacles = TrackTest;

TEST_F(Obstacles, TheSawStopsSpinningFliesOffAndLandsAsASolid)
{
    AddRunner(10, 0);
    SawObstacle& saw = Place(Content::SawTemplate(), 30);
    Frames(5);
    const Quaternion spun = saw.skin->Rotation();
    Frames(5);
    EXPECT_NE(saw.skin->Rotation(), spun);

    // The saw stops the runner where it meets it.
    ASSERT_TRUE(RunUntil([&] { return saw.IsCollided(); }, 5));
    ASSERT_TRUE(saw.skin->GetComponent<RigidBody>());
    const Vector3 hit = saw.skin->Position();
    // In flight the collider is still a trigger at 0.5 seconds; by 1.1 seconds it is solid.
    Advance(0.5);
    EXPECT_GT(saw.skin->Position().y, hit.y + 1);
    EXPECT_GT(saw.skin->Position().z, hit.z);
    EXPECT_TRUE(saw.skin->GetComponent<Collider>()->IsTrigger());
    Advance(0.6);
    EXPECT_FALSE(saw.skin->GetComponent<Collider>()->IsTrigger());

    saw.TriggerEnter(*runner);
    EXPECT_TRUE(Death().HasDied());
}

TEST_F(Obstacles, TheRollerSpinsFromASecondOnAndDoublesItsSpeedOnACatch)
{
    AddRunner(10, 0, 1, 0);
    RollerObstacle& roller = Place(Content::RollerTemplate(), 30);
    Advance(0.9);
    // Rotations are compared across the one-second mark, at 0.9 and 1.2 seconds.
    const Quaternion still = roller.skin->LocalRotation();
    Advance(0.3);
    EXPECT_NE(roller.skin->LocalRotation(), still);
    ASSERT_TRUE(roller.Joint());

    roller.TriggerEnter(*runner);
    EXPECT_TRUE(Death().HasDied());
    // The speed climbs by degrees: still below 300 after 0.75 seconds, and at 400 after 1.75.
    Advance(0.75);
    EXPECT_GT(roller.rotateSpeed, 200);
    EXPECT_LT(roller.rotateSpeed, 300);
    Advance(1);
    EXPECT_FLOAT_EQ(roller.rotateSpeed, 400);
}

TEST_F(Obstacles, TheCrackLightsItsFlameAndLetsARunnerOffTheGroundPass)
{
    AddRunner(10, 0, 1, 0);
    CrackObstacle& crack = Place(Content::CrackTemplate(), 30);
    Frames();
    EXPECT_FALSE(crack.flameTrans->GetGameObject().IsActiveSelf());

    Death().isPlayerOnGround = false;
    crack.TriggerEnter(*runner);
    EXPECT_FALSE(Death().HasDied());

    // The crack must still be able to kill after the meeting it ignored.
    Death().isPlayerOnGround = true;
    crack.TriggerEnter(*runner);
    EXPECT_TRUE(Death().HasDied());
    EXPECT_TRUE(crack.flameTrans->GetGameObject().IsActiveSelf());
}

TEST_F(Obstacles, ACrackWithoutItsFlameStillSwallowsTheRunner)
{
    AddRunner(10, 0, 1, 0);
    CrackObstacle& crack = Place(Content::CrackTemplate(), 30);
    crack.flameTrans = nullptr;
    crack.TriggerEnter(*runner);
    EXPECT_TRUE(Death().HasDied());
    // Lets whatever follows the death run on without a flame to use.
    Advance(2);
}

TEST_F(Obstacles, ARollerThatHasNotFoundItsJointStillKills)
{
    AddRunner(10, 0, 1, 0);
    RollerObstacle& roller = Place(Content::RollerTemplate(), 30);
    // Before its first update the roller has not looked for its joint.
    ASSERT_FALSE(roller.Joint());
    roller.TriggerEnter(*runner);
    EXPECT_TRUE(Death().HasDied());
    // Gives the catch time to play out although no joint was known when it began.
    Advance(2);
}

TEST_F(Obstacles, APitchforkStabsAsFarAsItsXFromTheNearerSide)
{
    for (const float x : {-2.f, 0.f, 3.f}) {
        PitchforkObstacle& pitchfork = Place(Content::PitchforkTemplate(x), 30, x);
        const float rest = pitchfork.skin->Position().x;
        EXPECT_GT(std::abs(rest), 4) << "waits off the road";
        // With x = 0 neither side is nearer, and the side expected is the one Sign(0) gives.
        EXPECT_EQ(Sign(rest), Sign(x));
        float nearest = rest;
        for (int frame = 0; frame < 4 * 60; ++frame) {
            Frames();
            const float now = pitchfork.skin->Position().x;
            // Keeps the closest approach over 240 frames, since the skin may have drawn back by
            // the last one.
            nearest = std::abs(now - x) < std::abs(nearest - x) ? now : nearest;
            // The product is positive while the skin is short of x on its own side. With x = -2
            // and a rest left of -4, a skin at -3 gives (-1) * (-1) = 1, while one at -1 gives -1
            // and fails.
            EXPECT_GE((now - x) * Sign(rest), -1e-3f) << "never past its x";
        }
        EXPECT_NEAR(nearest, x, 0.01f);
    }
}

TEST_F(Obstacles, APitchforkKnocksDownOnlyARunnerThatStandsAndLives)
{
    AddRunner(10, 0, 1, 0);
    PitchforkObstacle& pitchfork = Place(Content::PitchforkTemplate(0), 30);
    pitchfork.TriggerEnter(*runner);
    EXPECT_FALSE(Death().isPlayerOnGround);

    // Stood up again but no longer alive, so that being dead is what spares it the fall.
    Death().isPlayerOnGround = true;
    runner->SetIsAlive(false);
    pitchfork.TriggerEnter(*runner);
    EXPECT_TRUE(Death().isPlayerOnGround);
}

} // namespace
} // namespace Testing
