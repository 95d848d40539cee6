/*
 * Carries colliders into, through and past triggers and checks the names that TriggerLog gathers
 * on enter and exit. The first two suites move things so fast that frame positions alone can miss
 * the meeting, so the path between frames has to count. The Triggers fixture instead lays balls
 * and a zone over each other at the origin and changes their state: enabled, destroyed, layer,
 * trigger or solid. Contacts are found while time advances, so an Advance comes before each check
 * that expects a new enter.
 */
#include "PhysicsHelpers.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class KinematicThroughTrigger : public EngineTest, public ::testing::WithParamInterface<int> {};

TEST_P(KinematicThroughTrigger, EntersAndLeavesAThinTriggerOnceAndBothSidesHearIt)
{
    // The rate has to be set before any time passes. Ten frames a second gives one metre of travel
    // per frame at speed 10.
    framesPerSecond = GetParam();
    GameObject& runner = NewObject("Runner");
    // At 10 frames a second the capsule is never placed across the door: only its path crosses it.
    runner.GetTransform().SetPosition({0, 1, -3.45f});
    runner.AddComponent<RigidBody>().SetKinematic(true);
    runner.AddComponent<Mover>().velocity = {0, 0, 10};
    TriggerLog& runnerLog = runner.AddComponent<TriggerLog>();
    // The collider sits on a child while the rigid body is on the parent, so the gate must log the
    // child's name, and both parent and child must hear of the gate.
    GameObject& body = runner.CreateChild("Body");
    CapsuleCollider& capsule = body.AddComponent<CapsuleCollider>();
    // The frame positions nearest the door are z 4.55 and 5.55. With this radius the capsule
    // reaches up to 4.85 from the first and begins at 5.25 in the second, while the door fills
    // only 4.975 to 5.025.
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.8f);
    TriggerLog& bodyLog = body.AddComponent<TriggerLog>();

    GameObject& gate = NewObject("Gate");
    gate.GetTransform().SetPosition({0, 1, 5});
    BoxCollider& door = gate.AddComponent<BoxCollider>();
    door.SetSize({4, 3, 0.05f});
    door.SetTrigger(true);
    TriggerLog& gateLog = gate.AddComponent<TriggerLog>();

    ASSERT_TRUE(RunUntil([&] { return runner.GetTransform().Position().z > 12; }, 3));
    // A little more time lets a late or repeated contact show up in the logs before they are
    // compared.
    Advance(0.1);

    EXPECT_THAT(gateLog.enters, ElementsAre("Body"));
    EXPECT_THAT(gateLog.exits, ElementsAre("Body"));
    EXPECT_THAT(bodyLog.enters, ElementsAre("Gate"));
    EXPECT_THAT(bodyLog.exits, ElementsAre("Gate"));
    // The body's object hears the contacts of the colliders that move with it.
    EXPECT_THAT(runnerLog.enters, ElementsAre("Gate"));
    EXPECT_THAT(runnerLog.exits, ElementsAre("Gate"));
}

// With fixed steps of 0.02 s, 10 frames a second puts five steps in a frame, while at 144 many
// frames have no step at all.
INSTANTIATE_TEST_SUITE_P(FramesPerSecond, KinematicThroughTrigger, ::testing::Values(10, 60, 144));

// What the mover and the stander are made of, and how often they must meet. The contacts value
// stands for enters and exits alike, so a contact that begins and never ends fails too.
struct SweptPast {
    const char* name;
    bool isMoverTrigger;
    bool hasStanderBody;
    bool isStanderTrigger;
    bool isIgnored;
    int contacts;
};

class MovedWithoutBody : public EngineTest, public ::testing::WithParamInterface<SweptPast> {};

// A collider without a body that is carried past another in one frame meets it on its way, as far as the two may meet.
TEST_P(MovedWithoutBody, MeetsWhatItsPathCrosses)
{
    const SweptPast& swept = GetParam();
    framesPerSecond = 10;
    if (swept.isIgnored)
        Physics::IgnoreLayerCollision(0, 8);

    GameObject& mover = NewObject("Mover");
    mover.GetTransform().SetPosition({0, 1, -5});
    BoxCollider& slab = mover.AddComponent<BoxCollider>();
    slab.SetSize({4, 3, 0.05f});
    slab.SetTrigger(swept.isMoverTrigger);
    // Ten metres per frame takes the slab from z -5 to 5 and then 15, so it is never placed on the
    // stander at 0, whose radius is 0.25.
    mover.AddComponent<Mover>().velocity = {0, 0, 100};

    GameObject& stander = NewObject("Stander");
    stander.SetLayer(8);
    stander.GetTransform().SetPosition({0, 1, 0});
    stander.AddComponent<SphereCollider>().SetRadius(0.25f);
    stander.GetComponent<SphereCollider>()->SetTrigger(swept.isStanderTrigger);
    if (swept.hasStanderBody)
        stander.AddComponent<RigidBody>().SetKinematic(true);
    TriggerLog& log = stander.AddComponent<TriggerLog>();

    ASSERT_TRUE(RunUntil([&] { return mover.GetTransform().Position().z > 12; }, 3));
    Advance(0.1);
    EXPECT_EQ(int(log.enters.size()), swept.contacts);
    EXPECT_EQ(int(log.exits.size()), swept.contacts);
}

// A contact is due when at least one of the two is a trigger, at least one has a body and their
// layers do not ignore each other. Each case with 0 contacts breaks just one of these conditions.
INSTANTIATE_TEST_SUITE_P(Cases, MovedWithoutBody,
                         ::testing::Values(SweptPast{"TriggerPastBody", true, true, false, false, 1},
                                           SweptPast{"TriggerPastTriggerOnBody", true, true, true, false, 1},
                                           SweptPast{"TriggerPastIgnoredLayer", true, true, false, true, 0},
                                           SweptPast{"TriggerPastStaticSolid", true, false, false, false, 0},
                                           SweptPast{"SolidPastTriggerOnBody", false, true, true, false, 1},
                                           SweptPast{"SolidPastStaticTrigger", false, false, true, false, 0},
                                           SweptPast{"SolidPastBody", false, true, false, false, 0}),
                         [](const ::testing::TestParamInfo<SweptPast>& info) { return info.param.name; });

class Triggers : public EngineTest {
protected:
    // Made without a position, like the balls, so the two overlap from the start and need no
    // movement to meet.
    GameObject& NewZone()
    {
        GameObject& zone = NewObject("Zone");
        BoxCollider& box = zone.AddComponent<BoxCollider>();
        box.SetSize({2, 2, 2});
        box.SetTrigger(true);
        return zone;
    }

    GameObject& NewBall(const char* name, bool hasBody)
    {
        GameObject& ball = NewObject(name);
        ball.AddComponent<SphereCollider>().SetRadius(0.25f);
        // Kinematic, so that the ball counts as having a body yet does not fall out of the zone.
        if (hasBody)
            ball.AddComponent<RigidBody>().SetKinematic(true);
        return ball;
    }
};

TEST_F(Triggers, ADisabledOrDestroyedColliderLeavesAtOnceAndAnEnabledOneEntersAgain)
{
    TriggerLog& zoneLog = NewZone().AddComponent<TriggerLog>();
    GameObject& ball = NewBall("Ball", true);
    TriggerLog& ballLog = ball.AddComponent<TriggerLog>();
    NewBall("Rock", false); // Two static colliders never meet, trigger or not.
    Advance(0.1);
    EXPECT_THAT(zoneLog.enters, ElementsAre("Ball"));
    EXPECT_THAT(ballLog.enters, ElementsAre("Zone"));

    ball.GetComponent<SphereCollider>()->SetEnabled(false);
    // No time passes between disabling and this check, so SetEnabled itself has to deliver the
    // exit to both sides.
    EXPECT_THAT(zoneLog.exits, ElementsAre("Ball"));
    EXPECT_THAT(ballLog.exits, ElementsAre("Zone"));

    ball.GetComponent<SphereCollider>()->SetEnabled(true);
    Advance(0.1);
    EXPECT_THAT(zoneLog.enters, ElementsAre("Ball", "Ball"));

    // ballLog refers to a component of the ball, so from here on only the zone's log may be read.
    Destroy(ball);
    Advance(0.1);
    EXPECT_THAT(zoneLog.exits, ElementsAre("Ball", "Ball"));
}

TEST_F(Triggers, FollowTheCollisionMatrix)
{
    Physics::IgnoreLayerCollision(0, 8);
    TriggerLog& zoneLog = NewZone().AddComponent<TriggerLog>();
    NewBall("Ghost", true).SetLayer(8);
    Advance(0.1);
    EXPECT_THAT(zoneLog.enters, IsEmpty());

    // Nothing moves here: lifting the ban alone must let the overlapping pair meet in the next
    // steps.
    Physics::IgnoreLayerCollision(0, 8, false);
    Advance(0.1);
    EXPECT_THAT(zoneLog.enters, ElementsAre("Ghost"));
}

TEST_F(Triggers, ATriggerThatStopsBeingOneLeaves)
{
    GameObject& zone = NewZone();
    TriggerLog& zoneLog = zone.AddComponent<TriggerLog>();
    NewBall("Ball", true);
    Advance(0.1);
    // The two still overlap afterwards, so the exit comes from the change of kind and not from
    // distance, and no second enter may follow.
    zone.GetComponent<BoxCollider>()->SetTrigger(false);
    Advance(0.1);
    EXPECT_THAT(zoneLog.enters, ElementsAre("Ball"));
    EXPECT_THAT(zoneLog.exits, ElementsAre("Ball"));
}

} // namespace
} // namespace Testing
