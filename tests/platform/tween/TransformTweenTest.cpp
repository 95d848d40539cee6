/*
 * Tweens the position, rotation and scale of transforms and compares them halfway and at the end.
 * Frames advances 0.1 s at a time, so a tween of one second is halfway after Frames(5). Linear
 * easing is set where a halfway value is checked, so that it can be worked out by hand. Several
 * tests run more than one tween on the same transform, and these must add up or keep to their own
 * axes without overwriting each other.
 */
#include "platform/Random.h"
#include "platform/tween/TweenFixture.h"

namespace Testing {
namespace {

using TransformTweens = TweenTest;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f)
{
    EXPECT_LT(Distance(actual, expected), tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(TransformTweens, MoveInTheWorldOrLocallyAndAlongOneAxisLeavingTheOthersAlone)
{
    GameObject& parent = NewObject("parent");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalScale(Vector3(2));
    Transform& world = parent.CreateChild("world").GetTransform();
    Transform& local = parent.CreateChild("local").GetTransform();
    Transform& axes = parent.CreateChild("axes").GetTransform();

    Tweens::Move(world, {20, 0, 0}, 1);
    Tweens::LocalMove(local, {0, 3, 0}, 1);
    // Two tweens share one position, each writing its own axis. After 0.5 s x is halfway to 4 and
    // y has already ended at -2, where it must stay while x goes on.
    Tweens::LocalMove(axes, Tweens::Axis::X, 4, 1).SetEase(Ease::Linear);
    Tweens::LocalMove(axes, Tweens::Axis::Y, -2, 0.5f).SetEase(Ease::Linear);
    Tweens::Scale(local, {1, 2, 3}, 1);
    Frames(5);
    ExpectNear(axes.LocalPosition(), {2, -2, 0});

    Frames(5);
    ExpectNear(world.Position(), {20, 0, 0});
    // The parent stands at x 10 with a scale of 2, so world x 20 is (20 - 10) / 2 = 5 in its
    // space.
    ExpectNear(world.LocalPosition(), {5, 0, 0});
    ExpectNear(local.LocalPosition(), {0, 3, 0});
    ExpectNear(local.LocalScale(), {1, 2, 3});
    ExpectNear(axes.LocalPosition(), {4, -2, 0});
}

TEST_F(TransformTweens, RotateTheShorterWayOrRelativelyAboutTheirOwnAxes)
{
    Transform& shortWay = NewObject().GetTransform();
    shortWay.SetLocalEulerAngles({0, 0, 350});
    Transform& turning = NewObject().GetTransform();
    turning.SetLocalEulerAngles({90, 0, 0});
    const Vector3 forward = turning.Forward();

    // From 350 to 10 degrees the short way is 20 degrees through 0, so halfway there is no
    // rotation at all. The long way round would be near 180 by then.
    Tweens::LocalRotate(shortWay, {0, 0, 10}, 1).SetEase(Ease::Linear);
    Tweens::LocalRotate(turning, {0, 0, 360}, 1).SetEase(Ease::Linear).SetRelative();
    Frames(5);
    EXPECT_LT(Angle(shortWay.LocalRotation(), NoRotation), 0.01f);
    // Half a turn about its own forward axis leaves that axis where it was and turns its up around.
    ExpectNear(turning.Forward(), forward);
    ExpectNear(turning.Up(), -(Euler(90, 0, 0) * Up));

    Frames(5);
    EXPECT_LT(Angle(shortWay.LocalRotation(), Euler(0, 0, 10)), 0.01f);
    // A whole turn ends where it began, so only the halfway check above can show that the turn
    // took place.
    EXPECT_LT(Angle(turning.LocalRotation(), Euler(90, 0, 0)), 0.01f);
}

TEST_F(TransformTweens, JumpInArcsAndLandOnTheEnd)
{
    Transform& once = NewObject().GetTransform();
    Transform& twice = NewObject().GetTransform();
    Tweens::Jump(once, {10, -5, 0}, 2, 1, 1).SetEase(Ease::Linear);
    Tweens::Jump(twice, {0, 0, 8}, 3, 2, 1).SetEase(Ease::Linear);
    Frames(5);
    // Halfway along the line y is -2.5, and the single jump is at its top of 2, which gives -0.5.
    ExpectNear(once.Position(), {5, -0.5f, 0});
    // With two jumps the halfway point is the landing between them, so y is back on the line at 0.
    ExpectNear(twice.Position(), {0, 0, 4});

    Frames(5);
    EXPECT_EQ(once.Position(), Vector3(10, -5, 0));
    ExpectNear(twice.Position(), {0, 0, 8});
}

TEST_F(TransformTweens, ShakesAndPunchesAtOnceLeaveTheTargetWhereItWas)
{
    Transform& target = NewObject().GetTransform();
    target.SetLocalPosition({1, 2, 3});
    // Copies of both generators as they are now. Shakes may draw from the effects' generator only,
    // so at the end the game's must still equal its copy while the other must have moved on.
    const RandomGenerator game = Random();
    const RandomGenerator effects = EffectRandom();

    Tweens::ShakePosition(target, {1, 1, 0}, 0.5f);
    // Overlaps the first shake and outlasts it by 0.3 s. When the first one ends it may take back
    // only its own offset, not put the target back to where it stood.
    Tweens::ShakePosition(target, {0.5f, 0.5f, 0}, 0.8f, {25, 5, false});
    Tweens::ShakeRotation(target, {0, 0, 30}, 0.6f, {4, 90, true});
    Tweens::PunchScale(target, Vector3(0.25f), 0.4f);
    bool moved = false;
    for (int frame = 0; frame < 8; ++frame) {
        Frames();
        moved = moved || Distance(target.LocalPosition(), {1, 2, 3}) > 0.05f;
        // Both position shakes have no strength along z, so that axis may not change in any frame.
        EXPECT_FLOAT_EQ(target.LocalPosition().z, 3);
    }

    // Tweens that did nothing would also leave the target in place, so some visible movement is
    // required as well.
    EXPECT_TRUE(moved);
    ExpectNear(target.LocalPosition(), {1, 2, 3});
    EXPECT_LT(Angle(target.LocalRotation(), NoRotation), 0.01f);
    ExpectNear(target.LocalScale(), One);
    EXPECT_TRUE(Random() == game);
    EXPECT_FALSE(EffectRandom() == effects);
}

TEST_F(TransformTweens, APunchGoesOutFirstAndSwingsBackByItsElasticity)
{
    Transform& springy = NewObject().GetTransform();
    Transform& stiff = NewObject().GetTransform();
    Tweens::PunchScale(springy, Vector3(1), 1, 4, 1).SetEase(Ease::Linear);
    // Differs from the springy one in its last argument alone, the elasticity: at 0 the scale may
    // swing out but never below where it started.
    Tweens::PunchScale(stiff, Vector3(1), 1, 4, 0).SetEase(Ease::Linear);
    // All three start at the resting scale of 1, so a lowest value still at 1 means that the scale
    // never went under it.
    float springyLowest = 1, stiffLowest = 1, highest = 1;
    for (int frame = 0; frame < 10; ++frame) {
        Frames();
        springyLowest = std::min(springyLowest, springy.LocalScale().x);
        stiffLowest = std::min(stiffLowest, stiff.LocalScale().x);
        highest = std::max(highest, springy.LocalScale().x);
    }
    EXPECT_GT(highest, 1.5f);
    EXPECT_LT(springyLowest, 0.8f);
    EXPECT_GE(stiffLowest, 1 - 1e-5f);
    ExpectNear(springy.LocalScale(), One);
}

} // namespace
} // namespace Testing
