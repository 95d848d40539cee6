/*
 * Checks what happens when a runner meets pickups, the example objects and the boss platform.
 * Pickups raise the level, the examples lose their skin and play an effect without touching the
 * level, and the platform takes over the steering and raises its road over time. Tests either run
 * past the object or call its trigger directly.
 */
#include "TrackTest.h"
#include "content/objects/TrackObjects.h"
#include "gameplay/objects/BibleCollectable.h"
#include "gameplay/objects/ExampleCollectable.h"
#include "gameplay/objects/ExampleObstacle.h"
#include "gameplay/objects/FinishPlatform.h"
#include "platform/Cameras.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"

namespace Testing {
namespace {

using namespace Orvane;

using Pickups = TrackTest;

TEST_F(Pickups, RaiseTheLevelByTheirValueOnce)
{
    AddRunner(10, 0, 4);
    BibleCollectable& pickup = Place(Content::PickupTemplate(5), 30);
    RunPast(30);
    EXPECT_EQ(Level(), 9);
    EXPECT_FALSE(pickup.bibleCollectableParticle->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(pickup.collisionParticle->IsPlaying());
    // The text counts to the new level in half a second.
    Advance(0.25);
    EXPECT_NE(runner->progressBarBase()->levelText->Text(), "Lv.9");
    Advance(0.3);
    EXPECT_EQ(runner->progressBarBase()->levelText->Text(), "Lv.9");
    EXPECT_FALSE(pickup.skin);

    // A second meeting adds nothing; otherwise the level would be 14.
    pickup.TriggerEnter(*runner);
    EXPECT_EQ(Level(), 9);
}

TEST_F(Pickups, WithoutAnEffectStillRaiseTheLevel)
{
    AddRunner(10, 0);
    BibleCollectable& pickup = Place(Content::PickupTemplate(7), 30);
    // Leaves the pickup with a reference to an effect that is gone; the level must still go from 1
    // to 8.
    Destroy(pickup.collisionParticle->GetGameObject());
    RunPast(30);
    EXPECT_EQ(Level(), 8);
}

TEST_F(Pickups, OffTheGroundTheRunnerMissesThem)
{
    AddRunner(10, 0);
    Place(Content::PickupTemplate(5), 30);
    Death().isPlayerOnGround = false;
    RunPast(32);
    EXPECT_EQ(Level(), 1);
}

TEST_F(Pickups, TheExamplesLoseTheirSkinAndPlayTheirEffectAndNothingElse)
{
    AddRunner(10, 0, 4, 0);
    // The type_identity argument carries T, since a lambda's template parameter cannot be deduced
    // from an empty argument list.
    const auto example = [&]<class T>(std::type_identity<T>) -> T& {
        return Build([](GameObject& root) -> T& {
            auto& object = root.AddComponent<T>();
            GameObject& skin = root.CreateChild("Skin");
            // The obstacle holds its skin as a Transform, the collectable as a GameObject. The
            // choice is made at compile time, so the assignment that does not suit T is never
            // compiled for it.
            if constexpr (std::is_base_of_v<ObstacleBase, T>)
                object.skin = skin.GetTransform();
            else
                object.skin = skin;
            object.collisionParticle = root.CreateChild("Effect").AddComponent<ParticleSystem>();
            // Otherwise the effect could already be playing, and IsPlaying below would prove
            // nothing about the trigger.
            object.collisionParticle->playOnAwake = false;
            return object;
        });
    };
    ExampleObstacle& obstacle = example(std::type_identity<ExampleObstacle>{});
    ExampleCollectable& collectable = example(std::type_identity<ExampleCollectable>{});
    EXPECT_EQ(obstacle.ImpactValue(), 0);
    EXPECT_EQ(collectable.ImpactValue(), 5);
    obstacle.TriggerEnter(*runner);
    collectable.TriggerEnter(*runner);
    Frames();
    EXPECT_FALSE(obstacle.skin);
    EXPECT_FALSE(collectable.skin);
    EXPECT_TRUE(obstacle.collisionParticle->IsPlaying());
    EXPECT_TRUE(collectable.collisionParticle->IsPlaying());
    // The collectable's value of 5 is not added, so the level stays at 4.
    EXPECT_EQ(Level(), 4);
    EXPECT_FALSE(Death().HasDied());
}

using Platforms = TrackTest;

TEST_F(Platforms, TakeTheSteeringAndBringTheRunnerToTheMiddle)
{
    AddRunner(10, 2.5f);
    FinishPlatform& platform = Place(Content::BossPlatformTemplate(2), 30);
    // Read before the runner arrives, since the road then rises by 12.
    const float roadHeight = platform.roadTrans->Position().y;
    RunPast(31);
    EXPECT_FALSE(runner->canMove);
    EXPECT_FALSE(runner->IsTouchBound());
    Advance(0.45);
    EXPECT_NEAR(runner->SplineFollower().MotionOffset().x, 0, 1e-4f);
    Advance(0.6);
    EXPECT_NEAR(platform.roadTrans->Position().y, roadHeight + 12, 1e-3f);
    ASSERT_TRUE(platform.endPoint);
    EXPECT_GT(platform.endPoint->Position().z, 30 + Content::BossDistance());
    EXPECT_FALSE(platform.bossFollowCam->IsEnabled());
}

} // namespace
} // namespace Testing
