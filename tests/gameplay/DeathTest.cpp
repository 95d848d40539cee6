/*
 * Kills the runner in each of the ways the game knows and checks the body, the switch to the death
 * camera and the failed level. The fixture starts a level without enemies and lets the runner run
 * for a second. EachDeath takes its kills and delays from a table and runs them at two frame
 * rates, while the other tests look at what is particular to one death. Times are measured on the
 * unscaled clock from the moment HasDied turns true.
 */
#include "CombatLevel.h"
#include "gameplay/characters/PlayerAnimation.h"
#include "gameplay/deaths/PlayerDeath.h"
#include "gameplay/deaths/RagdollDeath.h"
#include "platform/Physics.h"
#include "platform/Spline.h"
#include "platform/Time.h"

#include <functional>

namespace {

using namespace Testing;
using namespace Orvane;
using GameSystem::GameState;

class Deaths : public CombatLevel {
protected:
    void SetUp() override
    {
        CombatLevel::SetUp();
        BuildFightLevel({});
        StartGame();
        Advance(1);
    }

    Vector3 Position() const { return GetPlayer().GetTransform().Position(); }

public:
    // Public, like Flame and Roller, because the kill functions of the table are not members of
    // the fixture.
    Player& Runner() const { return GetPlayer(); }
    Transform& Flame() { return NewObject("Flame").GetTransform(); }

    /// A kinematic roller with the joint that catches the runner.
    Joint& Roller()
    {
        GameObject& roller = NewObject("Roller");
        // One unit above and one ahead of the runner's present position, so the roller must be
        // made right before it is used.
        roller.GetTransform().SetPosition(Position() + Vector3(0, 1, 1));
        roller.AddComponent<RigidBody>().SetKinematic(true);
        return roller.AddComponent<FixedJoint>();
    }

protected:
    // True only when no limb is kinematic and the animator is off. A body with even one limb still
    // kinematic does not count.
    bool IsRagdoll() const
    {
        for (const Ref<RigidBody>& limb : PlayerRagdoll().RagdollRigidbodies()) {
            if (limb->IsKinematic())
                return false;
        }
        return !BodyAnimator().IsEnabled();
    }
};

struct DeathCase {
    const char* name;
    // Both delays are in seconds from the death, so the fail delay includes the camera delay and
    // is not added to it.
    float cameraDelay;
    float failDelay;
    bool isRagdoll;
    std::function<void(Deaths&, PlayerDeath&)> kill;
};

class EachDeath : public Deaths, public ::testing::WithParamInterface<std::tuple<DeathCase, int>> {
protected:
    void SetUp() override
    {
        // The rate comes first because the base SetUp already builds the level and plays a second
        // of it.
        framesPerSecond = std::get<1>(GetParam());
        Deaths::SetUp();
    }
};

TEST_P(EachDeath, TurnsToTheDeathCameraThenFailsTheLevelAfterItsDelays)
{
    const DeathCase& death = std::get<0>(GetParam());
    const double frame = 1.0 / framesPerSecond;
    death.kill(*this, Death());
    // A push kills only after its alive check, so the death is waited for. The other kinds are
    // dead at once and pass straight through.
    ASSERT_TRUE(RunUntil([&] { return Death().HasDied(); }, 3));
    const double diedAt = Time::UnscaledNow();
    EXPECT_FALSE(GetPlayer().IsAlive());
    EXPECT_FALSE(Follower().IsEnabled());
    EXPECT_FALSE(Death().collider()->IsEnabled());
    EXPECT_EQ(IsRagdoll(), death.isRagdoll);

    ASSERT_TRUE(RunUntil([&] { return rig->ActiveCameraIndex() == CameraFollower::DeathCamera; }, 3));
    EXPECT_NEAR(Time::UnscaledNow() - diedAt, death.cameraDelay, frame + 1e-6);
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 3));
    // At 10 frames a second, a delay of 1.2 may be seen anywhere from 1.1 to 1.3. At 144 the
    // margin shrinks to about 0.007.
    EXPECT_NEAR(Time::UnscaledNow() - diedAt, death.failDelay, frame + 1e-6);
    EXPECT_EQ(results, std::vector{GameState::Failed});
    EXPECT_EQ(levelService->CurrentLevelNumber(), 0);
}

const DeathCase Cases[] = {
    {"Crack", 0.2f, 1.2f, false,
     [](Deaths& test, PlayerDeath& death) {
         death.OnCrackDeath(death.GetTransform().Position() + Vector3(0, -5, 2), test.Flame());
     }},
    {"Saw", 0.5f, 1, true, [](Deaths&, PlayerDeath& death) { death.OnSawDeath(death.GetTransform().Position()); }},
    {"Roller", 0.75f, 1.75f, true, [](Deaths& test, PlayerDeath& death) { death.OnRollerDeath(test.Roller()); }},
    {"PushedOnTheFinishPlatform", 0.2f, 0.4f, true,
     [](Deaths& test, PlayerDeath& death) {
         // A player that cannot move counts as being on the finish platform, where a push is
         // deadly. With canMove left true it would get up again.
         test.Runner().canMove = false;
         death.PrepPush();
     }},
};

INSTANTIATE_TEST_SUITE_P(Kinds, EachDeath, ::testing::Combine(::testing::ValuesIn(Cases), ::testing::Values(10, 144)),
                         [](const auto& info) {
                             // Gives names such as SawAt10 and SawAt144, which are distinct for
                             // each pair of death and rate.
                             return std::string(std::get<0>(info.param).name) + "At" +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST_F(Deaths, APitchforkOnThePlatformFailsAfterTheAliveCheckButOnTheTrackOnlyResetsTheLevel)
{
    Death().PrepPush();
    // The push clears this flag and getting up sets it again, so the wait ends when the runner is
    // back on its feet.
    ASSERT_TRUE(RunUntil([&] { return Death().isPlayerOnGround; }, 3));
    EXPECT_TRUE(GetPlayer().IsAlive());
    EXPECT_FALSE(Death().HasDied());
    EXPECT_TRUE(Follower().IsEnabled());

    GetPlayer().canMove = false;
    const double pushedAt = Time::UnscaledNow();
    Death().PrepPush();
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 3));
    // Counted from the push and not from the death: the alive check comes first, then the 0.4
    // seconds a death on the platform takes to fail the level.
    EXPECT_NEAR(Time::UnscaledNow() - pushedAt, PushAliveCheck + 0.4, 1.0 / framesPerSecond + 1e-6);
    // The ragdoll turned the animator off before the get-up could stand the runner up again.
    EXPECT_FALSE(Death().isPlayerOnGround);
}

TEST_F(Deaths, ASawThrowsTheBodyUpAndAwayFromItsSide)
{
    // The saw is half a unit to the right, so the body must fly left and the expected x is
    // negative.
    Death().OnSawDeath(Position() + Vector3(0.5f, 0, 0));
    // Kept short so that the velocity is still that of the throw, before gravity turns it
    // downwards.
    Advance(0.05);
    const Vector3 thrown = PlayerRagdoll().headRb->Velocity();
    EXPECT_LT(thrown.x, 0);
    EXPECT_GT(thrown.y, 0);
}

TEST_F(Deaths, ACrackDropsTheBodyIntoItAndRaisesItsFlame)
{
    GameObject& flame = NewObject("Flame");
    const Vector3 flameAt = Position() + Vector3(0, -5, 2);
    flame.GetTransform().SetPosition(flameAt);
    Death().OnCrackDeath(flameAt, flame.GetTransform());
    EXPECT_TRUE(BodyAnimator().GetBool("Fall"));
    Advance(1.25);
    EXPECT_LT(Engine::Distance(GetPlayer().skinTrans->Position(), flameAt), 1e-3f);
    // The flame starts 5 below the runner's position and rises by 8, which brings it 3 above that.
    EXPECT_NEAR(flame.GetTransform().Position().y, flameAt.y + 8, 1e-3f);
    EXPECT_LT(flame.GetTransform().LocalScale().x, 1);
}

TEST_F(Deaths, ARollerCarriesTheBodyByItsHeadThenThrowsItOff)
{
    Joint& joint = Roller();
    Death().OnRollerDeath(joint);
    EXPECT_EQ(joint.ConnectedBody(), PlayerRagdoll().headRb);
    // The head is still attached after 1.4 seconds and free after 1.6, so the release falls
    // between the two checks.
    Advance(1.4);
    EXPECT_EQ(joint.ConnectedBody(), PlayerRagdoll().headRb);
    Advance(0.2);
    EXPECT_FALSE(joint.ConnectedBody());
}

TEST_F(Deaths, APlayerDiesOnce)
{
    Death().OnSawDeath(Position());
    const double diedAt = Time::UnscaledNow();
    // The saw's camera delay is 0.5. Had the crack, with 0.2, or OnDead, with 0.1, been accepted
    // as well, the camera would have turned earlier than the check below allows.
    Death().OnCrackDeath(Position(), nullptr);
    Death().OnDead(0.1f, 0.1f);
    Death().PrepPush();
    // The push was ignored too, since a push that takes effect clears this flag.
    EXPECT_TRUE(Death().isPlayerOnGround);

    ASSERT_TRUE(RunUntil([&] { return rig->ActiveCameraIndex() == CameraFollower::DeathCamera; }, 3));
    EXPECT_NEAR(Time::UnscaledNow() - diedAt, 0.5, 1.0 / framesPerSecond + 1e-6);
    Advance(3);
    EXPECT_EQ(results, std::vector{GameState::Failed});
    EXPECT_FALSE(BodyAnimator().GetBool("Fall"));
}

TEST_F(Deaths, APendingFailEndsWithItsLevel)
{
    Death().OnRollerDeath(Roller());
    // A roller death fails the level after 1.75 seconds. Half a second in, the fail is still
    // pending, and the 3 seconds that follow would have brought it.
    Advance(0.5);
    DestroyImmediate(GetPlayer().GetGameObject());
    DestroyImmediate(manager->GetGameObject());
    Advance(3);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(gameService->CurrentGameState(), GameState::Playing);
}

} // namespace
