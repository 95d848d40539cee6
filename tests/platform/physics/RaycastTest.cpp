/*
 * Checks raycasts and collider bounds against boxes at known places, so that each expected
 * distance can be worked out by hand. The fixture lines its objects up along +z, one for each
 * reason to be passed over, with the enemy last. Several tests change transforms and query again
 * without running a frame, so queries must pick up pending changes by themselves.
 */
#include "PhysicsHelpers.h"

#include <functional>
#include <vector>

namespace Testing {
namespace {

class Raycasts : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The ray starts inside this one.
        NewObject("Start").AddComponent<BoxCollider>();
        GameObject& zone = NewObject("Zone");
        zone.GetTransform().SetPosition({0, 0, 2});
        zone.AddComponent<BoxCollider>().SetTrigger(true);
        GameObject& masked = NewObject("Masked");
        masked.GetTransform().SetPosition({0, 0, 4});
        masked.AddComponent<BoxCollider>();
        masked.SetLayer(5);
        GameObject& enemy = NewObject("Enemy");
        enemy.GetTransform().SetPosition({0, 0, 6});
        enemy.AddComponent<RigidBody>().SetKinematic(true);
        // The collider sits on a child while the body is on the parent, so that a hit has to tell
        // the two objects apart.
        enemy.CreateChild("Shield").AddComponent<BoxCollider>();
    }
};

TEST_F(Raycasts, PassTriggersTheirStartAndMaskedLayersAndNameTheBodysObject)
{
    const auto hit = Physics::Raycast({0, 0, 0}, Forward, 100, AllLayers & ~MaskOf(5));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Name(), "Shield");
    EXPECT_EQ(hit->gameObject->Name(), "Enemy");
    EXPECT_EQ(hit->rigidBody->Name(), "Enemy");
    // The enemy's centre is at 6 and its box is one unit wide, so the near face is at 5.5.
    EXPECT_NEAR(hit->distance, 5.5f, 1e-3f);
    EXPECT_NEAR(Distance(hit->point, Vector3{0, 0, 5.5f}), 0, 1e-3f);
    EXPECT_NEAR(Distance(hit->normal, Back), 0, 1e-3f);
}

TEST_F(Raycasts, StopAtTheirLengthAndHitStaticCollidersOnTheirLayers)
{
    // The ray ends half a unit before the enemy, and the start box and the trigger on its way do
    // not count as hits.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Forward, 5, AllLayers & ~MaskOf(5)));

    const auto hit = Physics::Raycast(Ray({0, 0, 0}, Forward), 100, MaskOf(5));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->Name(), "Masked");
    // A static collider has no body, so the hit names the collider's own object instead.
    EXPECT_FALSE(hit->rigidBody);
    EXPECT_NEAR(hit->distance, 3.5f, 1e-3f);
}

TEST_F(Raycasts, SeeCollidersWhereTheirTransformsAreNow)
{
    // The enemy has the only rigid body in the fixture, so the search can find no other.
    Ref<GameObject> enemy = FindComponent<RigidBody>()->GetGameObject();
    enemy->GetTransform().SetPosition({0, 0, 8});
    const auto hit = Physics::Raycast({0, 0, 0}, Forward, 100, MaskOf(0));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 7.5f, 1e-3f);
}

TEST_F(Raycasts, SeeEveryChangeMadeSinceTheRayBefore)
{
    // Up at a height of 10, away from the fixture's colliders. Each ray comes right after the one before, so that a
    // ray sees only what it learns of the changes between the two.
    GameObject& rig = NewObject("Rig");
    rig.GetTransform().SetPosition({0, 10, 0});
    GameObject& post = rig.CreateChild("Post");
    post.AddComponent<BoxCollider>();
    Ref<GameObject> passing = NewObject("Passing");
    // Parked far from the ray until a step moves it in front.
    passing->GetTransform().SetPosition({50, 50, 50});
    passing->AddComponent<BoxCollider>();

    // One change and the distance the next ray should report. The steps build on each other, so
    // their order matters.
    struct Case {
        const char* change;
        std::function<void()> make;
        float distance; ///< Below 0 for a miss.
    };
    const std::vector<Case> cases = {
        {"nothing", [] {}, 9.5f},
        {"the parent moves",
         [&] {
             // The post follows its parent to x = 3. From the ray's start at -10 that is 13, less
             // half a unit to the near face.
             rig.GetTransform().SetPosition({3, 10, 0});
         },
         12.5f},
        {"the layer changes", [&] { post.SetLayer(5); }, -1},
        {"the layer changes back", [&] { post.SetLayer(0); }, 12.5f},
        {"the scale grows",
         [&] {
             // The box is now 4 wide, so its near face is 2 from the centre: 13 - 2 = 11.
             post.GetTransform().SetLocalScale({4, 4, 4});
         },
         11},
        {"it moves in its parent",
         [&] {
             // Three to the left of the parent puts the post back at x = 0, and 10 - 2 = 8.
             post.GetTransform().SetLocalPosition({-3, 0, 0});
         },
         8},
        {"another moves in front",
         [&] {
             passing->GetTransform().SetPosition({-5, 10, 0});
         },
         4.5f},
        {"that one goes while it moves",
         [&] {
             // Destroyed with its move still pending: the ray must report the post at 8 again, and
             // not a leftover box at 3.5.
             passing->GetTransform().SetPosition({-6, 10, 0});
             DestroyImmediate(*passing);
         },
         8},
        {"the collider is turned off", [&] { post.GetComponent<BoxCollider>()->SetEnabled(false); }, -1},
        {"and on where it was", [&] { post.GetComponent<BoxCollider>()->SetEnabled(true); }, 8},
    };
    for (const Case& step : cases) {
        step.make();
        const auto hit = Physics::Raycast({-10, 10, 0}, Right, 100, MaskOf(0));
        if (step.distance < 0) {
            EXPECT_FALSE(hit) << step.change;
        } else {
            // Asserted, since the distance may be read only from a real hit.
            ASSERT_TRUE(hit) << step.change;
            EXPECT_NEAR(hit->distance, step.distance, 1e-3f) << step.change;
        }
    }
}

using ColliderBounds = EngineTest;

TEST_F(ColliderBounds, FollowTheTransformAndTheShape)
{
    GameObject& crate = NewObject("Crate");
    crate.GetTransform().SetPosition({1, 2, 3});
    crate.GetTransform().SetLocalScale({2, 2, 2});
    BoxCollider& box = crate.AddComponent<BoxCollider>();
    box.SetSize({2, 1, 4});
    box.SetCenter({0, 1, 0});
    // The centre's offset is scaled too: 2 + 1 * 2 = 4 in height. The extents are half the scaled
    // size, so (2, 1, 4) at scale 2 gives (2, 1, 4) again.
    EXPECT_NEAR(Distance(box.GetBounds().center, Vector3{1, 4, 3}), 0, 1e-4f);
    EXPECT_NEAR(Distance(box.GetBounds().extents, Vector3{2, 1, 4}), 0, 1e-4f);

    GameObject& log = NewObject("Log");
    log.GetTransform().SetRotation(Euler(0, 90, 0));
    CapsuleCollider& capsule = log.AddComponent<CapsuleCollider>();
    capsule.SetDirection(CapsuleCollider::Z);
    capsule.SetHeight(3);
    // The quarter turn about y lays the capsule's z axis along x, so half the height of 3 appears
    // there.
    EXPECT_NEAR(Distance(capsule.GetBounds().extents, Vector3{1.5f, 0.5f, 0.5f}), 0, 1e-4f);
    // Within the rounded end: its centre is at x = 1, and 0.4 is less than the radius of 0.5. The
    // same distance along z is outside, as the turn demands.
    EXPECT_TRUE(capsule.Contains({1.4f, 0, 0}));
    EXPECT_FALSE(capsule.Contains({0, 0, 1.4f}));
}

} // namespace
} // namespace Testing
