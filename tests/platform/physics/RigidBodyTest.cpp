/*
 * Pushes, spins, drops and puts to sleep single bodies, then reads their velocity and position
 * after some simulated time. A push is only stored when it is given and acts in the next fixed
 * step of 0.02 s, so each test sets up its bodies first and calls Advance before it looks. Gravity
 * is turned off where a velocity is compared with a worked number. Resting heights count from a
 * floor whose top is at y 0, which puts the centre of a one-metre box at 0.5.
 */
#include "PhysicsHelpers.h"

namespace Testing {
namespace {

// One push along x and the speed it must leave behind. Force and Acceleration act for one step of
// 0.02 s, Impulse and VelocityChange act whole; Force and Impulse are divided by the mass. So a
// Force of 1000 on a mass of 2 gives 1000 × 0.02 / 2 = 10, and an Impulse of 10 gives 10 / 2 = 5.
struct PushCase {
    ForceMode mode;
    float amount;
    float mass;
    float speed;
};

class Pushes : public EngineTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(Pushes, ChangeTheVelocityOnceAtTheNextFixedStep)
{
    const auto [mode, amount, mass, speed] = GetParam();
    RigidBody& body = NewObject("Box").AddComponent<RigidBody>();
    body.SetMass(mass);
    body.SetUseGravity(false);
    body.AddForce(Right * amount, mode);
    EXPECT_EQ(body.Velocity().x, 0);
    // Ten steps pass, so a force that was not cleared after its first step would end at ten times
    // the expected speed.
    Advance(0.2);
    EXPECT_NEAR(body.Velocity().x, speed, 1e-3f);
    // Moving at full speed from the first step covers about speed × 0.2; the lower bound of 0.15
    // leaves room for how the step integrates.
    EXPECT_GT(body.Position().x, speed * 0.15f);
}

INSTANTIATE_TEST_SUITE_P(Modes, Pushes,
                         ::testing::Values(PushCase{ForceMode::Force, 1000, 1, 20},
                                           PushCase{ForceMode::Force, 1000, 2, 10},
                                           PushCase{ForceMode::Acceleration, 1000, 2, 20},
                                           PushCase{ForceMode::Impulse, 10, 2, 5},
                                           PushCase{ForceMode::VelocityChange, 3, 2, 3}));

using Bodies = EngineTest;

TEST_F(Bodies, AnExplosionFallsOffLinearlyToItsRadius)
{
    // The centre, two places inside, the edge and one place outside. At 5 the linear formula alone
    // would give 1000 × (1 - 5 / 4) × 0.02 = -5, a pull inwards, so the expected zero shows that
    // the push stops at the radius.
    const std::vector<float> distances{0, 1, 3, 4, 5};
    std::vector<RigidBody*> bodies;
    for (std::size_t i = 0; i < distances.size(); ++i) {
        GameObject& brick = NewObject("Brick");
        // Far apart across, so that they do not touch.
        brick.GetTransform().SetPosition({distances[i], 0, float(i) * 3});
        brick.AddComponent<SphereCollider>().SetRadius(0.1f);
        RigidBody& body = brick.AddComponent<RigidBody>();
        body.SetUseGravity(false);
        // Each explosion is centred at its own brick's z, so the offset lies along x alone and
        // equals the distance under test.
        body.AddExplosionForce(1000, {0, 0, float(i) * 3}, 4);
        bodies.push_back(&body);
    }
    Advance(0.1);
    // 1000 × (1 - distance / 4) for one step of 0.02 s on a mass of 1; the one at the centre goes up.
    const std::vector<Vector3> velocities{{0, 20, 0}, {15, 0, 0}, {5, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    for (std::size_t i = 0; i < bodies.size(); ++i)
        EXPECT_NEAR(Distance(bodies[i]->Velocity(), velocities[i]), 0, 1e-3f) << "at " << distances[i];
}

TEST_F(Bodies, SpinIsCappedAndKinematicBodiesIgnorePushes)
{
    RigidBody& spinner = NewObject("Spinner").AddComponent<RigidBody>();
    spinner.SetUseGravity(false);
    // Without drag nothing slows the spin afterwards, so the speed read at the end is the cap
    // itself.
    spinner.SetAngularDrag(0);
    spinner.AddTorque(Up * 100.f, ForceMode::VelocityChange);
    GameObject& post = NewObject("Post");
    post.GetTransform().SetPosition({5, 0, 0});
    RigidBody& fixed = post.AddComponent<RigidBody>();
    fixed.SetKinematic(true);
    fixed.AddForce(Up * 1000.f);
    Advance(0.2);
    EXPECT_NEAR(Length(spinner.AngularVelocity()), RigidBody::MaxAngularSpeed, 1e-3f);
    EXPECT_NEAR(spinner.AngularVelocity().y, RigidBody::MaxAngularSpeed, 1e-3f);
    EXPECT_EQ(post.GetTransform().Position(), (Vector3{5, 0, 0}));
}

TEST_F(Bodies, ACollidersBodyMayComeLaterAndATriggerTurnedSolidLands)
{
    NewFloor();
    GameObject& saw = NewObject("Saw");
    saw.GetTransform().SetPosition({0, 3, 0});
    BoxCollider& blade = saw.AddComponent<BoxCollider>();
    blade.SetTrigger(true);
    Advance(0.1);
    // With no body on the object there is nothing to attach to, and the collider stays where it
    // was put.
    EXPECT_FALSE(blade.AttachedRigidBody());

    RigidBody& body = saw.AddComponent<RigidBody>();
    EXPECT_EQ(blade.AttachedRigidBody().Get(), &body);
    // About 0.45 m of fall in this time leaves the blade well above the floor, so it turns solid
    // before it could have sunk into it.
    Advance(0.3);
    EXPECT_LT(saw.GetTransform().Position().y, 3);
    blade.SetTrigger(false);
    Advance(3);
    EXPECT_NEAR(saw.GetTransform().Position().y, 0.5f, 0.02f);
}

TEST_F(Bodies, TurnAboutTheCentreOfTheirCollidersAndLandWithThem)
{
    NewFloor();
    GameObject& crate = NewObject("Crate");
    crate.GetTransform().SetPosition({0, 3, 0});
    // Half a metre up in the object's own space, which puts the centre of mass at 3 + 0.5 = 3.5
    // while the origin stays at 3.
    crate.AddComponent<BoxCollider>().SetCenter({0, 0.5f, 0});
    RigidBody& body = crate.AddComponent<RigidBody>();
    EXPECT_NEAR(Distance(body.WorldCenterOfMass(), Vector3{0, 3.5f, 0}), 0, 1e-4f);

    // Two radians a second for 0.1 s is a turn of about 0.2, which swings an origin 0.5 m from the
    // centre sideways by about 0.1.
    body.AddTorque(Forward * 2.f, ForceMode::VelocityChange);
    body.AddForce(Up * 2.f, ForceMode::VelocityChange);
    Advance(0.1);
    // Spinning about its centre of mass, the object's own origin swings round it.
    EXPECT_GT(std::abs(crate.GetTransform().Position().x), 0.01f);
    EXPECT_NEAR(body.WorldCenterOfMass().x, 0, 1e-3f);

    Advance(4);
    // The crate may come to rest on another side, so the height is taken at the centre of mass and
    // not at the origin.
    EXPECT_NEAR(body.WorldCenterOfMass().y, 0.5f, 0.02f);
    EXPECT_TRUE(body.IsSleeping());
}

TEST_F(Bodies, ASleepingBodyStaysPutUntilAPushOrAMoveWakesIt)
{
    RigidBody& body = NewObject("Stone").AddComponent<RigidBody>();
    body.GetTransform().SetPosition({0, 5, 0});
    body.Sleep();
    Advance(0.5);
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_EQ(body.Position(), (Vector3{0, 5, 0}));

    body.AddForce(Right * 100.f);
    Advance(0.1);
    EXPECT_FALSE(body.IsSleeping());
    // The push was sideways, so a lower y means that gravity acts on the body again.
    EXPECT_LT(body.Position().y, 5);

    body.Sleep();
    body.SetPosition({0, 8, 0});
    Advance(0.1);
    EXPECT_FALSE(body.IsSleeping());
    EXPECT_LT(body.Position().y, 8);
}

TEST_F(Bodies, FrozenAxesTakeNoPush)
{
    RigidBody& body = NewObject("Rail").AddComponent<RigidBody>();
    body.SetUseGravity(false);
    body.SetConstraints(Freeze::PositionX | Freeze::Rotation);
    body.AddForce({1000, 0, 1000});
    body.AddTorque(One * 5.f, ForceMode::VelocityChange);
    Advance(0.1);
    EXPECT_EQ(body.Velocity().x, 0);
    // The free axis still takes the whole push: 1000 × 0.02 on a mass of 1.
    EXPECT_NEAR(body.Velocity().z, 20, 1e-3f);
    EXPECT_EQ(Length(body.AngularVelocity()), 0);
}

TEST_F(Bodies, LayersThatIgnoreEachOtherPassThrough)
{
    // The floor shares layer 0 with the first box, so that box lands while the one on layer 9
    // falls through. The pair is asked for in reverse order at the end, since ignoring works both
    // ways.
    Physics::IgnoreLayerCollision(0, 9);
    NewFloor();
    std::vector<GameObject*> boxes;
    for (int layer : {0, 9}) {
        GameObject& box = NewObject("Box");
        box.GetTransform().SetPosition({float(layer), 2, 0});
        box.SetLayer(layer);
        box.AddComponent<BoxCollider>();
        box.AddComponent<RigidBody>();
        boxes.push_back(&box);
    }
    Advance(2);
    EXPECT_NEAR(boxes[0]->GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_LT(boxes[1]->GetTransform().Position().y, -2);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 0));
}

TEST_F(Bodies, AFlatBodyFallsAndTakesPushes)
{
    GameObject& piece = NewObject("Piece");
    RigidBody2D& body = piece.AddComponent<RigidBody2D>();
    body.SetGravityScale(0);
    body.AddForce({1000, 0});
    Advance(0.1);
    EXPECT_NEAR(body.Velocity().x, 20, 1e-3f);
    EXPECT_GT(body.Position().x, 1);

    body.SetGravityScale(1);
    Advance(1);
    // One second of gravity gives about -9.8.
    EXPECT_LT(body.Velocity().y, -9);

    PolygonCollider2D& outline = piece.AddComponent<PolygonCollider2D>();
    // Two paths make 0 and 1 the valid indices, so asking for path 2 must throw.
    outline.SetPathCount(2);
    outline.SetPath(1, {{0, 0}, {1, 0}, {0, 1}});
    EXPECT_EQ(outline.GetPath(1).size(), 3u);
    EXPECT_THROW(outline.GetPath(2), std::out_of_range);
}

} // namespace
} // namespace Testing
