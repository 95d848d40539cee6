/*
 * Tests how walls break and how they look on the track. A runner's contact only stores an action,
 * which breaks the wall when the animation event fires; a flying boss breaks it by touching it a
 * second time. Breaking swaps the whole skin for the broken wall, and the tests read this from the
 * wall's own objects, bricks and particles. The last test compares the emblems of a standard and a
 * bonus wall.
 */
#include "gameplay/objects/Wall.h"

#include "TrackTest.h"
#include "content/objects/TrackObjects.h"
#include "gameplay/animation/AnimationEventBase.h"
#include "gameplay/enemies/Boss.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"

#include <algorithm>

namespace Testing {
namespace {

using namespace Orvane;

using Walls = TrackTest;

TEST_F(Walls, TheRunnerAttacksAndTheWallBreaksOnTheHitFrameOnce)
{
    AddRunner(10, 1);
    Wall& wall = Place(Content::WallTemplate(""), 30);
    RunPast(31);
    // The attack waits for its clip's hit frame.
    EXPECT_TRUE(runner->animationEventBase()->HasPendingAction());
    EXPECT_FALSE(wall.IsBroken());
    EXPECT_TRUE(wall.skin->IsActiveSelf());

    // Stands in for the clip's event, so the moment of the blow does not depend on the animation's
    // timing.
    runner->animationEventBase()->OnAnimationEventTriggered();
    EXPECT_TRUE(wall.IsBroken());
    EXPECT_FALSE(wall.skin->IsActiveSelf());
    EXPECT_TRUE(wall.brokenWall->IsActiveSelf());
    // With its collider off, the broken wall no longer stands in the way.
    EXPECT_FALSE(wall.GetComponent<Collider>()->IsEnabled());
    // The particles come a little after the break: not in the same call, but within the next 0.1
    // s.
    EXPECT_FALSE(wall.collisionParticle->IsPlaying());
    Advance(0.1);
    EXPECT_TRUE(wall.collisionParticle->IsPlaying());

    // The blast throws the bricks about.
    float fastest = 0;
    for (const Ref<RigidBody>& brick : wall.bricksRb)
        fastest = std::max(fastest, Length(brick->Velocity()));
    // One brick above this speed is enough, since bricks far from the blast may hardly move.
    EXPECT_GT(fastest, 1);

    // The hit frame's callback stays stored and may run again; the wall breaks once.
    const int bricksAwake =
        int(std::ranges::count_if(wall.bricksRb, [](const Ref<RigidBody>& brick) { return !brick->IsSleeping(); }));
    // Repeats the break in both possible ways: the stored callback runs again, and the runner
    // enters the trigger again. Neither may queue another attack or wake more bricks. No frame
    // passes between the two counts, so physics cannot change them by itself.
    runner->animationEventBase()->OnAnimationEventTriggered();
    wall.TriggerEnter(*runner);
    EXPECT_FALSE(runner->animationEventBase()->HasPendingAction());
    EXPECT_EQ(
        int(std::ranges::count_if(wall.bricksRb, [](const Ref<RigidBody>& brick) { return !brick->IsSleeping(); })),
        bricksAwake);
}

TEST_F(Walls, TheFlyingBossBreaksAWallOnItsSecondContact)
{
    Wall& wall = Place(Content::WallTemplate("x2", true), 30);
    // The boss's two colliders lie under its body, one behind the other.
    GameObject& boss = Build([](GameObject& root) -> GameObject& {
        root.AddComponent<Boss>();
        // A kinematic body is not moved by forces, so the boss is exactly where the test puts it.
        root.AddComponent<RigidBody>().SetKinematic(true);
        for (const float z : {0.f, -1.5f})
            root.CreateChild("Collider", {0, 1, z}).AddComponent<BoxCollider>();
        return root;
    });
    boss.GetTransform().SetPosition({0, 0, 20});
    Frames(2);
    EXPECT_TRUE(wall.bonusText->GetGameObject().IsActiveSelf());
    EXPECT_EQ(wall.bonusText->Text(), "x2");

    // Moves in steps of 0.2 with a frame after each, so physics sees the two colliders enter one
    // after the other. A single jump could bring both in during the same frame.
    const auto flyTo = [&](float z) {
        while (boss.GetTransform().Position().z < z) {
            boss.GetTransform().SetPosition(boss.GetTransform().Position() + Vector3{0, 0, 0.2f});
            Frames();
        }
    };
    // The wall's trigger reaches 3.5 ahead of it, for the runner's blow to land in time.
    flyTo(26.7f);
    EXPECT_EQ(wall.BossContacts(), 1);
    EXPECT_FALSE(wall.IsBroken());
    // Now the rear collider's centre is at about 27.5, inside the trigger, and makes the second
    // contact.
    flyTo(29);
    EXPECT_TRUE(wall.IsBroken());
    // Tilted once, the first time to the left.
    EXPECT_EQ(boss.GetComponent<Boss>()->rotateValue, -1);
    EXPECT_FALSE(wall.bonusText->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(wall.collisionParticle->IsPlaying());
}

TEST_F(Walls, ShowTheirEmblemByWhereTheyStand)
{
    // Both walls come from the same template function; the second argument makes the other one a
    // bonus wall, whose emblem sits higher, at 2 instead of 1.4, and has its own colour.
    Wall& standard = Place(Content::WallTemplate(""), 30);
    Wall& bonus = Place(Content::WallTemplate("x3", true), 40);
    Frames();
    EXPECT_FALSE(standard.bonusText->GetGameObject().IsActiveSelf());
    for (const Ref<MeshRenderer>& emblem : standard.pentagramMeshRenderers) {
        EXPECT_FLOAT_EQ(emblem->GetTransform().LocalPosition().y, 1.4f);
        EXPECT_EQ(emblem->GetMaterial().GetColor(), standard.standardPentagramColor);
    }
    for (const Ref<MeshRenderer>& emblem : bonus.pentagramMeshRenderers) {
        EXPECT_FLOAT_EQ(emblem->GetTransform().LocalPosition().y, 2);
        EXPECT_EQ(emblem->GetMaterial().GetColor(), bonus.bonusPentagramColor);
    }
    // The text stores its outline in bytes, so the wall's colour is converted the same way before
    // comparing.
    EXPECT_EQ(bonus.bonusText->OutlineColor(), Color32::From(bonus.bonusPentagramColor));
}

} // namespace
} // namespace Testing
