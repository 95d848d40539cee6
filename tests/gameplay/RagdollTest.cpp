/*
 * Builds a small body by hand and checks how it changes hands between animator and physics, and
 * how a throw is shared among its limbs. The fixture keeps references to the parts that its
 * builder makes, and the tests read their state after calling into the death component. The throw
 * is measured backwards, from the velocity that a physics step leaves on each limb.
 */
#include "gameplay/deaths/RagdollDeath.h"
#include "platform/Animation.h"
#include "platform/Physics.h"
#include "platform/Time.h"
#include "support/EngineTest.h"

namespace {

using namespace Testing;
using namespace Orvane;

/// A root with its own kinematic body and main collider, an animator, and two limbs that are not joined.
class Ragdoll : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        ragdoll = Build([this](GameObject& root) -> RagdollDeath& {
            root.GetTransform().SetPosition({0, 20, 0});
            rootBody = root.AddComponent<RigidBody>();
            mainCollider = root.AddComponent<BoxCollider>();
            animator = root.CreateChild("Body").AddComponent<Animator>();
            // The ragdoll is expected to list its bodies in this order, without the root's own.
            // The masses differ so that a throw that ignored mass would show.
            limb = AddLimb(root, "Limb", {0, 0, 3}, 4);
            head = AddLimb(root, "Head", {0, 0, -3}, 2);
            auto& death = root.AddComponent<RagdollDeath>();
            death._collider = mainCollider;
            death.headRb = head;
            return death;
        });
        Frames();
    }

    static RigidBody& AddLimb(GameObject& root, const char* name, Vector3 at, float mass)
    {
        GameObject& object = root.CreateChild(name, at);
        object.AddComponent<SphereCollider>();
        auto& body = object.AddComponent<RigidBody>();
        body.SetMass(mass);
        body.SetKinematic(true);
        body.SetUseGravity(false);
        return body;
    }

    Ref<RagdollDeath> ragdoll;
    Ref<RigidBody> rootBody;
    Ref<Collider> mainCollider;
    Ref<Animator> animator;
    Ref<RigidBody> limb;
    Ref<RigidBody> head;
};

TEST_F(Ragdoll, TakesOverFromTheAnimatorWithDynamicLimbs)
{
    EXPECT_EQ(ragdoll->RagdollRigidbodies(), (std::vector{limb, head}));
    ragdoll->ActivateRagdoll();
    EXPECT_FALSE(animator->IsEnabled());
    EXPECT_FALSE(mainCollider->IsEnabled());
    EXPECT_TRUE(rootBody->IsKinematic());
    EXPECT_FALSE(limb->IsKinematic());
    EXPECT_FALSE(head->IsKinematic());
    ragdoll->ToggleRagdoll(false);
    EXPECT_TRUE(limb->IsKinematic());
}

TEST_F(Ragdoll, ThrowsEveryLimbByOneDrawAndTheHeadByAFixedShareMore)
{
    ragdoll->ActivateRagdoll();
    ragdoll->ForceToRagdoll(Right, 1000);
    // The force becomes velocity only when physics steps, so the frames must run before any
    // velocity is read. With a draw of 1200 the limb gets 1200 * dt / 4 and the head (1200 + 1750)
    // * dt / 2, and multiplying by mass / dt gives the forces back.
    Frames();
    // A force acts for one fixed step, and weighs the mass.
    const float amount = limb->Velocity().x * limb->Mass() / Time::FixedDelta;
    EXPECT_GE(amount, 1000 - 0.5f);
    EXPECT_LE(amount, 1500 + 0.5f);
    EXPECT_NEAR(head->Velocity().x * head->Mass() / Time::FixedDelta, amount + 1750, 0.5f);
    EXPECT_EQ(limb->Velocity().y, 0);
}

} // namespace
