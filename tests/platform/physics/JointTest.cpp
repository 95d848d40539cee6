/*
 * Checks joints by letting the simulation run and then measuring where the bodies ended up. The
 * tests go from a fixed joint that changes its connected body, through swing limits tried case by
 * case, to a small ragdoll that turns from animated to simulated. Positions are compared with
 * tolerances, because the solver only approaches its constraints.
 */
#include "PhysicsHelpers.h"

namespace Testing {
namespace {

using Joints = EngineTest;

TEST_F(Joints, AFixedJointCarriesItsConnectedBodyLetsGoAndTakesAnother)
{
    GameObject& roller = NewObject("Roller");
    roller.GetTransform().SetPosition({0, 5, 0});
    FixedJoint& joint = roller.AddComponent<FixedJoint>();
    // No RigidBody was added by hand: the joint brings one with it. Made kinematic, it stays at
    // height 5 instead of falling with its load.
    joint.Body()->SetKinematic(true);
    const auto newBall = [&](Vector3 position) -> RigidBody& {
        GameObject& ball = NewObject("Ball");
        ball.GetTransform().SetPosition(position);
        ball.AddComponent<SphereCollider>().SetRadius(0.2f);
        return ball.AddComponent<RigidBody>();
    };
    RigidBody& head = newBall({0, 4, 0});
    RigidBody& other = newBall({3, 2, 0});
    joint.SetConnectedBody(&head);
    Advance(1);
    EXPECT_NEAR(Distance(head.Position(), Vector3{0, 4, 0}), 0, 0.05f);

    // Carries the roller about 3 units along x in the second that follows. The half second after
    // the mover is disabled lets the ball settle before the two are compared.
    roller.AddComponent<Mover>().velocity = {3, 0, 0};
    Advance(1);
    roller.GetComponent<Mover>()->SetEnabled(false);
    Advance(0.5);
    EXPECT_NEAR(head.Position().x, roller.GetTransform().Position().x, 0.05f);
    EXPECT_NEAR(head.Position().y, 4, 0.05f);

    // With no connected body the ball is free again, and drops more than one unit in half a
    // second.
    joint.SetConnectedBody(nullptr);
    Advance(0.5);
    EXPECT_LT(head.Position().y, 3);

    // The other has been falling freely; it is held where it is when it is joined.
    const float caught = other.Position().y;
    joint.SetConnectedBody(&other);
    Advance(1);
    EXPECT_NEAR(other.Position().y, caught, 0.1f);
}

TEST_F(Joints, ADynamicBodyJoinedToNothingIsHeldInPlace)
{
    GameObject& lamp = NewObject("Lamp");
    lamp.GetTransform().SetPosition({0, 3, 0});
    lamp.AddComponent<SphereCollider>();
    // Left without a connected body, the joint ties the lamp to the world at its present place.
    lamp.AddComponent<FixedJoint>();
    Advance(1);
    EXPECT_NEAR(Distance(lamp.GetTransform().Position(), Vector3{0, 3, 0}), 0, 0.02f);
}

// One way of limiting the bar, with the angle at which it should come to rest.
struct LimitCase {
    LimitedJoint::Limits limits;
    // The hinge's axis, or the axis a cone twists about.
    Vector3 axis;
    float degrees; ///< How far the bar may swing down.
};

class JointLimits : public EngineTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(JointLimits, StopABarThatHangsFromTheWorld)
{
    GameObject& bar = NewObject("Bar");
    bar.GetTransform().SetPosition({1, 3, 0});
    CapsuleCollider& capsule = bar.AddComponent<CapsuleCollider>();
    capsule.SetDirection(CapsuleCollider::X);
    capsule.SetRadius(0.1f);
    LimitedJoint& joint = bar.AddComponent<LimitedJoint>();
    // The anchor is in the bar's own space: one unit left of its centre at (1, 3, 0), which is (0,
    // 3, 0) in the world. The bar therefore turns about its left end.
    joint.SetAnchor({-1, 0, 0});
    joint.SetAxis(GetParam().axis);
    joint.SetSwingAxis(Up);
    joint.SetLimits(GetParam().limits);
    Advance(3);
    // The bar started along the world's Right, so the angle between the two is how far it has
    // swung. The sign of y shows that it swung down, and the last check that the pivot has not
    // drifted.
    const Vector3 along = bar.GetTransform().Right();
    EXPECT_NEAR(Angle(along, Right), GetParam().degrees, 3);
    EXPECT_LT(along.y, 0);
    EXPECT_NEAR(Distance(bar.GetTransform().TransformPoint(joint.Anchor()), Vector3{0, 3, 0}), 0, 0.02f);
}

// The bar lies along x and falls by turning about z: a hinge's axis, or a cone's third axis when it twists about x
// and swings first about y.
INSTANTIATE_TEST_SUITE_P(Kinds, JointLimits,
                         ::testing::Values(LimitCase{LimitedJoint::Limits::Hinge(-30, 30), Forward, 30},
                                           LimitCase{LimitedJoint::Limits::Cone(10, 40, 5), Right, 40},
                                           LimitCase{LimitedJoint::Limits::Cone(40, 10, 5), Right, 10}));

/// A few bones joined by limited joints, as a character's skeleton holds them.
class Ragdoll : public EngineTest {
protected:
    // The pointers do not own anything; the components belong to their objects in the scene. The
    // root bone has no joint.
    struct Bone {
        RigidBody* body;
        Collider* collider;
        LimitedJoint* joint = nullptr;
        Vector3 anchorOnParent{0, 0, 0}; ///< Where the joint sits, in the connected body's own space.
    };

    // Adds a capsule bone, jointed at its top end to the parent. The position is local to the
    // parent, or in the world for the root. A parent must itself come from here, since its
    // RigidBody is looked up. The reference returned points into the vector, and is lost if a
    // later call makes that grow beyond its capacity.
    Bone& AddBone(GameObject* parent, const char* name, Vector3 localPosition, float radius, float height, float mass)
    {
        GameObject& object = parent ? parent->CreateChild(name, localPosition) : NewObject(name);
        if (!parent)
            object.GetTransform().SetPosition(localPosition);
        CapsuleCollider& capsule = object.AddComponent<CapsuleCollider>();
        capsule.SetRadius(radius);
        capsule.SetHeight(height);
        RigidBody& body = object.AddComponent<RigidBody>();
        body.SetMass(mass);
        // Kinematic, so that the pose holds until the test lets the bones go.
        body.SetKinematic(true);
        Bone& bone = bones.emplace_back(Bone{&body, &capsule});
        if (parent) {
            bone.joint = &object.AddComponent<LimitedJoint>();
            bone.joint->SetAnchor({0, height / 2, 0});
            bone.joint->SetConnectedBody(parent->GetComponent<RigidBody>().Get());
            // Records the joint's place as the parent sees it while the pose is still intact. For
            // a leg at (0.1, -0.6, 0) with height 0.8, the anchor is 0.4 above its centre, so this
            // gives (0.1, -0.2, 0).
            const Vector3 anchor = object.GetTransform().TransformPoint(bone.joint->Anchor());
            bone.anchorOnParent = parent->GetTransform().InverseTransformPoint(anchor);
        }
        return bone;
    }

    std::vector<Bone> bones;
};

TEST_F(Ragdoll, StaysAsAnimatedThenFallsOntoTheFloorAndComesToRestInOnePiece)
{
    NewFloor();
    // Five bones follow, so the vector does not reallocate and the references from AddBone stay
    // valid.
    bones.reserve(6);
    GameObject& pelvis = AddBone(nullptr, "Pelvis", {0, 2, 0}, 0.15f, 0.4f, 3).body->GetGameObject();
    GameObject& spine = AddBone(&pelvis, "Spine", {0, 0.45f, 0}, 0.14f, 0.5f, 2).body->GetGameObject();
    AddBone(&spine, "Head", {0, 0.45f, 0}, 0.12f, 0.3f, 1).joint->SetLimits(LimitedJoint::Limits::Cone(40, 40, 30));
    for (float side : {-1.f, 1.f}) {
        Bone& leg = AddBone(&pelvis, side < 0 ? "LeftLeg" : "RightLeg", {side * 0.1f, -0.6f, 0}, 0.08f, 0.8f, 1.5f);
        leg.joint->SetAxis(Right);
        leg.joint->SetLimits(LimitedJoint::Limits::Hinge(-90, 10));
    }
    spine.GetComponent<LimitedJoint>()->SetLimits(LimitedJoint::Limits::Cone(30, 30, 20));

    // While it is animated, its bones go where their transforms are and nothing else moves them.
    pelvis.AddComponent<Mover>().velocity = {0, 0, 2};
    // Half a second at 2 units a second takes the pelvis to z = 1, and the bones below it go along
    // as its children.
    Advance(0.5);
    pelvis.GetComponent<Mover>()->SetEnabled(false);
    EXPECT_NEAR(pelvis.GetTransform().Position().z, 1, 0.05f);
    EXPECT_NEAR(pelvis.GetTransform().Position().y, 2, 1e-4f);

    for (Bone& bone : bones) {
        // Must come before the push, since forces do not move a kinematic body.
        bone.body->SetKinematic(false);
        bone.body->AddForce((Back + Up) * 300.f);
    }
    Advance(8);

    for (const Bone& bone : bones) {
        SCOPED_TRACE(bone.body->Name());
        // The floor's top is at 0; the margin allows for slight sinking at the contact.
        EXPECT_GT(bone.collider->GetBounds().Min().y, -0.03f);
        EXPECT_TRUE(bone.body->IsSleeping());
        if (bone.joint) {
            // The same joint point reached from both sides. The recorded place on the parent and
            // the anchor on the bone coincided at the start, so a gap between them means that the
            // joint has stretched.
            const Vector3 onBone = bone.body->GetTransform().TransformPoint(bone.joint->Anchor());
            const Vector3 onParent = bone.joint->ConnectedBody()->GetTransform().TransformPoint(bone.anchorOnParent);
            EXPECT_LT(Distance(onBone, onParent), 0.05f);
        }
    }
    // It fell back, not where it stood.
    EXPECT_LT(pelvis.GetTransform().Position().z, 0.5f);
    EXPECT_LT(pelvis.GetTransform().Position().y, 0.5f);
}

} // namespace
} // namespace Testing
