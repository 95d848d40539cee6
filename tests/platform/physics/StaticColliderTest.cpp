#include "PhysicsHelpers.h"
#include "platform/physics/PhysicsWorld.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using StaticColliders = EngineTest;

TEST_F(StaticColliders, AMovedOneIsAwakeForTheNextFixedStepAlone)
{
    PhysicsWorld& world = Global<PhysicsWorld>();
    GameObject& wall = NewObject("Wall");
    BoxCollider& box = wall.AddComponent<BoxCollider>();
    Advance(0.1);
    EXPECT_FALSE(world.IsAwake(box));

    wall.GetTransform().SetPosition({0, 0, 3});
    world.Sync();
    EXPECT_TRUE(world.IsAwake(box));
    Advance(0.1);
    EXPECT_FALSE(world.IsAwake(box));

    // One moved and then taken out of the world before the step is not woken or put to sleep afterwards.
    GameObject& other = NewObject("Other");
    other.AddComponent<SphereCollider>();
    Advance(0.1);
    wall.GetTransform().SetPosition({0, 0, 6});
    other.GetTransform().SetPosition({0, 0, 6});
    world.Sync();
    box.SetEnabled(false);
    Destroy(other);
    Advance(0.1);
    box.SetEnabled(true);
    world.Sync();
    EXPECT_FALSE(world.IsAwake(box));
}

// A trigger laid over a body at rest finds it, and keeps finding it once both lie still and the trigger sleeps again.
TEST_F(StaticColliders, AMovedTriggerMeetsASleepingBodyAndKeepsTheContact)
{
    GameObject& stone = NewObject("Stone");
    stone.AddComponent<SphereCollider>().SetRadius(0.5f);
    RigidBody& body = stone.AddComponent<RigidBody>();
    body.SetUseGravity(false);
    body.Sleep();

    GameObject& zone = NewObject("Zone");
    zone.GetTransform().SetPosition({0, 0, 10});
    BoxCollider& box = zone.AddComponent<BoxCollider>();
    box.SetSize({2, 2, 2});
    box.SetTrigger(true);
    TriggerLog& log = zone.AddComponent<TriggerLog>();
    Advance(0.1);
    EXPECT_THAT(log.enters, IsEmpty());

    zone.GetTransform().SetPosition({0, 0, 0.5f});
    Advance(1);
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_FALSE(Global<PhysicsWorld>().IsAwake(box));
    EXPECT_THAT(log.enters, ElementsAre("Stone"));
    EXPECT_THAT(log.exits, IsEmpty());

    zone.GetTransform().SetPosition({0, 0, 10});
    Advance(0.1);
    EXPECT_THAT(log.exits, ElementsAre("Stone"));
}

} // namespace
} // namespace Testing
