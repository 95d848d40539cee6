/*
 * Pins down the conventions of the rotation math: angles in degrees, and Euler turns applied about
 * z, then x, then y. Results are mostly checked by turning a known direction and comparing where
 * it lands, because different quaternions and different angle triples can stand for one rotation.
 * The cases are independent of each other.
 */
#include "platform/Math.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

// Measures the distance between the two points, so the tolerance bounds the whole error and not
// each component. A NaN in the result fails too, since no less-than comparison with NaN holds.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f)
{
    EXPECT_LT(Distance(actual, expected), tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", " << expected.y
        << ", " << expected.z << ")";
}

TEST(Rotation, EulerAnglesTurnAboutZThenXThenY)
{
    ExpectNear(Euler(0, 90, 0) * Forward, Right);
    ExpectNear(Euler(90, 0, 0) * Forward, Down);
    ExpectNear(Euler(0, 0, 90) * Right, Up);
    // z before x: right turns up, then up tips forward.
    ExpectNear(Euler(90, 0, 90) * Right, Forward);
    // z before y: up turns left, then left turns forward.
    ExpectNear(Euler(0, 90, 90) * Up, Forward);
    ExpectNear(AngleAxis(90, Vector3(0, 2, 0)) * Forward, Right);
}

TEST(Rotation, EulerAnglesComeBackInZeroTo360)
{
    struct Case {
        Vector3 angles, expected;
    };
    for (const auto& [angles, expected] : std::initializer_list<Case>{
             {{10, 20, 30}, {10, 20, 30}},
             {{-10, 0, 0}, {350, 0, 0}},
             {{0, -90, 0}, {0, 270, 0}},
             {{0, 0, 720 + 45}, {0, 0, 45}},
             {{0, 0, 0}, {0, 0, 0}},
             {{80, 200, 300}, {80, 200, 300}},
         }) {
        const Vector3 back = EulerAngles(Euler(angles));
        ExpectNear(back, expected, 2e-3f);
        // The distance check would let -0.0005 pass for 0; this one holds the range itself, with
        // 360 excluded.
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(back[i] >= 0 && back[i] < 360) << back[i];
    }

    // Straight up or down, any pair of y and z that gives the same rotation will do.
    for (const Vector3 locked : {Vector3(90, 30, 40), Vector3(-90, 30, 40), Vector3(270, 10, 0)}) {
        // Compares the rotations and not the angles: (90, 30, 40) and (90, 350, 0), for example,
        // are the same rotation.
        const Quaternion rotation = Euler(locked);
        EXPECT_LT(Angle(Euler(EulerAngles(rotation)), rotation), 0.05f);
    }
}

TEST(Rotation, LookRotationPointsForwardAndKeepsUpUp)
{
    const Vector3 direction = Normalized(Vector3(1, 0.5f, 2));
    const Quaternion look = LookRotation(direction);
    ExpectNear(look * Forward, direction);
    EXPECT_NEAR(Dot(look * Right, Up), 0, 1e-5f) << "no roll";
    // A level right vector also fits a view that is upside down, so up is checked as well.
    EXPECT_GT(Dot(look * Up, Up), 0);

    ExpectNear(LookRotation(Up) * Forward, Up);
    ExpectNear(LookRotation(Left, Down) * Up, Down);
    EXPECT_EQ(LookRotation(Zero), NoRotation);
}

TEST(Rotation, FromToRotationTurnsOneDirectionOntoAnother)
{
    // Opposite directions have no single turning axis, so just the landing direction is checked.
    // Lengths must not matter, hence the tripled Right.
    for (const auto& [from, to] : std::initializer_list<std::pair<Vector3, Vector3>>{{Forward, Right},
                                                                                     {Up, Vector3(1, 1, 1)},
                                                                                     {Right, Left},
                                                                                     {Forward, Back},
                                                                                     {Up, Down},
                                                                                     {Right, Right * 3.f}})
        ExpectNear(FromToRotation(from, to) * Normalized(from), Normalized(to));
    EXPECT_EQ(FromToRotation(Zero, Up), NoRotation);
}

TEST(Rotation, BlendsTakeTheShortWayAndClamp)
{
    const Quaternion from = Euler(0, 10, 0);
    const Quaternion to = Euler(0, 350, 0);
    // From 10 to 350 the short way is 20 degrees through 0, so half way faces forward and a
    // quarter gives 5. Negating a quaternion keeps its rotation but flips the sign of the dot
    // product, so to and -to between them cover both signs.
    for (const auto blend : {&Slerp, &Nlerp}) {
        ExpectNear(blend(from, to, 0.5f) * Forward, Forward);
        // A normalised blend turns a little unevenly, by less than 0.01 degrees over this arc.
        ExpectNear(blend(from, -to, 0.25f) * Forward, Euler(0, 5, 0) * Forward, 2e-4f);
        EXPECT_LT(Angle(blend(from, to, 2), to), 0.01f);
        EXPECT_LT(Angle(blend(from, to, -1), from), 0.01f);
    }
    // Slerp turns evenly; a quarter of the way is a quarter of the angle.
    EXPECT_NEAR(Angle(NoRotation, Slerp(NoRotation, Euler(0, 160, 0), 0.25f)), 40, 1e-2f);
}

TEST(Rotation, RotateTowardsStepsByAtMostTheGivenAngle)
{
    const Quaternion target = Euler(0, 90, 0);
    // Being 30 from the start could mean a turn about any axis; being 60 from the target as well
    // shows that it went straight there.
    EXPECT_NEAR(Angle(NoRotation, RotateTowards(NoRotation, target, 30)), 30, 1e-2f);
    EXPECT_NEAR(Angle(RotateTowards(NoRotation, target, 30), target), 60, 1e-2f);
    EXPECT_EQ(RotateTowards(NoRotation, target, 100), target);
}

TEST(Rotation, AnglesAreUnsignedDegrees)
{
    EXPECT_NEAR(Angle(Right, Up), 90, 1e-4f);
    EXPECT_NEAR(Angle(Right, Left * 2.f), 180, 1e-4f);
    // The cosine of so small an angle rounds to 1 in a float, so an arc cosine of the dot product
    // would return 0 here instead of about 0.0057 degrees.
    EXPECT_NEAR(Angle(Forward, Vector3(0, 1e-4f, 1)), 1e-4f * RadiansToDegrees, 1e-6f);
    EXPECT_NEAR(Angle(Euler(0, 0, 0), Euler(0, -120, 0)), 120, 1e-2f);
    const Quaternion rotation = Euler(10, 20, 30);
    EXPECT_EQ(Angle(rotation, rotation), 0);
}

TEST(Rotation, ComposeScalesThenRotatesThenMoves)
{
    const Matrix4 matrix = Compose({1, 2, 3}, Euler(0, 90, 0), {2, 2, 2});
    // Forward scales to (0, 0, 2), turns to (2, 0, 0) and moves to (3, 2, 3).
    ExpectNear(TransformPoint(matrix, Forward), Vector3(1, 2, 3) + Right * 2.f);
    ExpectNear(TransformPoint(Inverse(matrix), TransformPoint(matrix, {4, 5, 6})), {4, 5, 6});
    EXPECT_LT(Angle(Inverse(Euler(10, 20, 30)) * Euler(10, 20, 30), NoRotation), 0.01f);
}

} // namespace
