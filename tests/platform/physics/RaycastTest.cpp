#include "PhysicsHelpers.h"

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
    EXPECT_NEAR(hit->distance, 5.5f, 1e-3f);
    EXPECT_NEAR(Distance(hit->point, Vector3{0, 0, 5.5f}), 0, 1e-3f);
    EXPECT_NEAR(Distance(hit->normal, Back), 0, 1e-3f);
}

TEST_F(Raycasts, StopAtTheirLengthAndHitStaticCollidersOnTheirLayers)
{
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Forward, 5, AllLayers & ~MaskOf(5)));

    const auto hit = Physics::Raycast(Ray({0, 0, 0}, Forward), 100, MaskOf(5));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->Name(), "Masked");
    EXPECT_FALSE(hit->rigidBody);
    EXPECT_NEAR(hit->distance, 3.5f, 1e-3f);
}

TEST_F(Raycasts, SeeCollidersWhereTheirTransformsAreNow)
{
    Ref<GameObject> enemy = FindComponent<RigidBody>()->GetGameObject();
    enemy->GetTransform().SetPosition({0, 0, 8});
    const auto hit = Physics::Raycast({0, 0, 0}, Forward, 100, MaskOf(0));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 7.5f, 1e-3f);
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
    EXPECT_NEAR(Distance(box.GetBounds().center, Vector3{1, 4, 3}), 0, 1e-4f);
    EXPECT_NEAR(Distance(box.GetBounds().extents, Vector3{2, 1, 4}), 0, 1e-4f);

    GameObject& log = NewObject("Log");
    log.GetTransform().SetRotation(Euler(0, 90, 0));
    CapsuleCollider& capsule = log.AddComponent<CapsuleCollider>();
    capsule.SetDirection(CapsuleCollider::Z);
    capsule.SetHeight(3);
    EXPECT_NEAR(Distance(capsule.GetBounds().extents, Vector3{1.5f, 0.5f, 0.5f}), 0, 1e-4f);
    EXPECT_TRUE(capsule.Contains({1.4f, 0, 0}));
    EXPECT_FALSE(capsule.Contains({0, 0, 1.4f}));
}

} // namespace
} // namespace Testing
