/*
 * Checks the geometry helpers with inputs whose results can be worked out by hand. The pure angle,
 * vector and rectangle functions are called directly, while the cases built on the Geometry
 * fixture need a running engine to create objects, step the physics and lay out the interface.
 * Those cases reuse their objects from one check to the next, so a position, scale or velocity
 * left by an earlier step is often the input of a later one, and the order of the statements
 * matters. Results of trigonometry are compared with a tolerance, and copied or simply added
 * values exactly.
 */
#include "core/geometry/AngleExtensions.h"
#include "core/geometry/CameraExtensions.h"
#include "core/geometry/CanvasMapping.h"
#include "core/geometry/GameObjectBounds.h"
#include "core/geometry/PolygonCollider2DExtensions.h"
#include "core/geometry/RandomVectors.h"
#include "core/geometry/RectExtensions.h"
#include "core/geometry/RectTransformExtensions.h"
#include "core/geometry/Rigidbody2DExtensions.h"
#include "core/geometry/ScrollRectExtensions.h"
#include "core/geometry/TransformExtensions.h"
#include "core/geometry/Vector2Extensions.h"
#include "core/geometry/Vector3Extensions.h"
#include "core/geometry/Vector4Extensions.h"
#include "platform/Ui.h"
#include "platform/render/Renderer.h"
#include "support/EngineTest.h"

#include <cmath>
#include <limits>

namespace Testing {
namespace {

using namespace Orvane;

struct AngleCase {
    Vector2 direction;
    float degrees;
};

class ToAngle : public ::testing::TestWithParam<AngleCase> {};

TEST_P(ToAngle, MeasuresCounterClockwiseFromRight)
{
    EXPECT_NEAR(Vector2Extensions::ToAngle(GetParam().direction), GetParam().degrees, 1e-3f);
}

// The results do not share one turn from 0 to 360 or from -180 to 180: down and right stays
// negative at -45, not 315, while down and left goes on past 180 to 225, not -135. Code that
// compares two such angles has to wrap them first.
INSTANTIATE_TEST_SUITE_P(Directions, ToAngle,
                         ::testing::Values(AngleCase{{1, 0}, 0}, AngleCase{{0, 1}, 90}, AngleCase{{-1, 0}, 180},
                                           AngleCase{{0, -1}, 270}, AngleCase{{1, -1}, -45}, AngleCase{{-1, -1}, 225},
                                           AngleCase{{-1, 1}, 135}));

TEST(Angles, WrapIntoTheirRangeForAnyInput)
{
    using namespace FloatExtensions;
    EXPECT_FLOAT_EQ(ToAngle180(190), -170);
    // Both ends of the range are kept as they are, so 180 and -180 are two results for one
    // direction. 540 loses one turn and ends at 180, and -545 gains two turns and ends at 175.
    EXPECT_FLOAT_EQ(ToAngle180(180), 180);
    EXPECT_FLOAT_EQ(ToAngle180(-180), -180);
    EXPECT_FLOAT_EQ(ToAngle180(540), 180);
    EXPECT_FLOAT_EQ(ToAngle180(-545), 175);
    EXPECT_FLOAT_EQ(ToAngle360(-30), 330);
    // A positive whole number of turns ends at 360 and not at 0, whereas 0 and -360 give 0.
    // Callers therefore have to expect both ends.
    EXPECT_FLOAT_EQ(ToAngle360(360), 360);
    EXPECT_FLOAT_EQ(ToAngle360(720), 360);
    EXPECT_FLOAT_EQ(ToAngle360(0), 0);
    EXPECT_FLOAT_EQ(ToAngle360(-360), 0);
    EXPECT_FLOAT_EQ(ToAngle360(370), 10);

    // Huge angles take no time; infinite ones have no direction.
    const float huge = ToAngle180(1e30f);
    // Just the range is checked, since floats near 1e30 lie much further apart than 360 and no
    // exact angle is left to compare.
    EXPECT_GE(huge, -180);
    EXPECT_LE(huge, 180);
    EXPECT_GE(ToAngle360(-3e38f), 0);
    EXPECT_TRUE(std::isnan(ToAngle180(std::numeric_limits<float>::infinity())));
    EXPECT_TRUE(std::isnan(ToAngle360(-std::numeric_limits<float>::infinity())));
    EXPECT_TRUE(std::isnan(ToAngle360(std::numeric_limits<float>::quiet_NaN())));

    EXPECT_TRUE(IsClockwise(350, 10));
    EXPECT_FALSE(IsClockwise(10, 350));
    EXPECT_NEAR(DegreeToDirection(90).y, 1, 1e-6f);
}

TEST(Vectors, SwizzleTurnAndRound)
{
    // The letters name the source of each component in order and 0 fills a gap, so x0y puts the
    // second component of the vector into z, and zy reads backwards.
    EXPECT_EQ(Vector2Extensions::xy0({1, 2}), Vector3(1, 2, 0));
    EXPECT_EQ(Vector2Extensions::x0y({1, 2}), Vector3(1, 0, 2));
    EXPECT_EQ(Vector3Extensions::zy({1, 2, 3}), Vector2(3, 2));
    EXPECT_EQ(Vector3Extensions::x0z({1, 2, 3}), Vector3(1, 0, 3));
    EXPECT_EQ(Vector4Extensions::Abs({-1, 2, -3, 4}), Vector4(1, 2, 3, 4));

    const Vector2 turned = Vector2Extensions::Rotate({1, 0}, 90);
    EXPECT_NEAR(turned.x, 0, 1e-6f);
    EXPECT_NEAR(turned.y, 1, 1e-6f);
    // The arguments are directions, not points: from right to up is 90, while the line from point
    // (1, 0) to point (0, 1) would run at 135.
    EXPECT_NEAR(Vector2Extensions::AngleTo({1, 0}, {0, 1}), 90, 1e-3f);

    // With rounding on, ties go to the even neighbour: 1.5 and 2.5 both become 2. Without it
    // values are floored, not cut towards zero, so -1.5 becomes -2 and not -1.
    EXPECT_EQ(Vector3Extensions::ToInt({1.5f, 2.5f, -1.5f}, true), Vector3Int(2, 2, -2));
    EXPECT_EQ(Vector3Extensions::ToInt({1.5f, 2.5f, -1.5f}), Vector3Int(1, 2, -2));
    // Converting a float outside the range of int is undefined in C++, so the value has to be
    // limited before the cast. The NaN component has to be survived too, though just x is
    // compared.
    EXPECT_EQ(Vector3Extensions::ToInt({1e20f, -1e20f, std::nanf("")}).x, std::numeric_limits<int>::max());

    EXPECT_NEAR(Vector3Extensions::AngleTo({0, 0, 0}, {1, -1, 0}), -45, 1e-3f);
    // The line has no ends. The foot of the perpendicular is the origin, which lies beyond both
    // (1, 0, 0) and (5, 0, 0), and the distance is still 3.
    EXPECT_FLOAT_EQ(Vector3Extensions::DistanceToLine({0, 3, 0}, {5, 0, 0}, {1, 0, 0}), 3);
    // The direction has length 2 on purpose of the check: projected without normalising, the point
    // would land at 4 * 2 = 8 instead of 2.
    EXPECT_EQ(Vector3Extensions::NearestPointOnLine({2, 3, 0}, Ray({0, 0, 0}, {2, 0, 0})), Vector3(2, 0, 0));
    EXPECT_TRUE(Vector3Extensions::Approximately({0, 0, 0}, {0.09f, 0, 0}, 0.1f));
    // The tolerance itself is excluded: a difference of exactly 0.1 no longer counts as near.
    EXPECT_FALSE(Vector3Extensions::Approximately({0, 0, 0}, {0.1f, 0, 0}, 0.1f));
}

TEST(Rects, CollideWhenTheyOverlapOrTouch)
{
    EXPECT_TRUE(RectExtensions::CollidesWith({0, 0, 2, 2}, {2, 0, 2, 2}));
    EXPECT_FALSE(RectExtensions::CollidesWith({0, 0, 2, 2}, {2.1f, 0, 2, 2}));
    // The rectangles share the x range from 1 to 2 but are 0.5 apart in y; an overlap on one axis
    // is not enough.
    EXPECT_FALSE(RectExtensions::CollidesWith({0, 0, 2, 2}, {1, 2.5f, 2, 2}));
}

// A renderer whose world bounds are set by hand. They do not follow the object's transform, so
// scaling the object leaves them as they were, which the repeated fitting below depends on.
class Box final : public Renderer {
public:
    Bounds bounds;
    Bounds WorldBounds() const override { return bounds; }
};

using Geometry = EngineTest;

TEST_F(Geometry, RandomDirectionsHaveUnitLengthAndCirclePointsTheirRadius)
{
    for (int i = 0; i < 20; ++i) {
        EXPECT_NEAR(Length(RandomVector3()), 1, 1e-5f);
        const Vector3 onCircle = Vector3Extensions::GetRandomPositionOnCircle({1, 2, 3}, 4);
        EXPECT_NEAR(Distance(onCircle, Vector3(1, 2, 3)), 4, 1e-4f);
        // The circle lies in the plane of x and y, so z is taken over from the centre without
        // rounding.
        EXPECT_EQ(onCircle.z, 3);
    }
}

TEST_F(Geometry, TransformsAreNamedMovedAndCentred)
{
    GameObject& a = NewObject("A");
    GameObject& b = a.CreateChild("B", {1, 0, 0});
    GameObject& c = a.CreateChild("C", {3, 2, 0});
    EXPECT_EQ(TransformExtensions::GetLongName(&b.GetTransform()), "/A/B");
    EXPECT_EQ(TransformExtensions::GetLongName(nullptr), "");

    // The parent goes to the middle of its children, (1, 0, 0) and (3, 2, 0), while they keep
    // their world positions. They must also still be its children afterwards, however their places
    // were held.
    TransformExtensions::CenterOnChildren(a.GetTransform());
    EXPECT_EQ(a.GetTransform().Position(), Vector3(2, 1, 0));
    EXPECT_EQ(b.GetTransform().Position(), Vector3(1, 0, 0));
    EXPECT_EQ(c.GetTransform().Parent(), &a.GetTransform());
    EXPECT_EQ(TransformExtensions::GetChildren(a.GetTransform()).size(), 2u);

    // Without children nothing moves.
    TransformExtensions::CenterOnChildren(b.GetTransform());
    EXPECT_EQ(b.GetTransform().Position(), Vector3(1, 0, 0));

    // The layer has to reach inactive children as well.
    c.SetActive(false);
    TransformExtensions::SetLayer(a.GetTransform(), 5);
    EXPECT_EQ(c.Layer(), 5);

    TransformExtensions::SetXZ(b.GetTransform(), Vector2(7, 9));
    EXPECT_EQ(b.GetTransform().Position(), Vector3(7, 0, 9));
    // The parent now stands at (2, 1, 0) with scale 2, which tells world from local values. The
    // reset puts the child at the world origin, a local offset of (-1, -0.5, 0), but sets its
    // local scale to 1.
    a.GetTransform().SetLocalScale({2, 2, 2});
    TransformExtensions::ResetTransformation(b.GetTransform());
    EXPECT_EQ(b.GetTransform().Position(), Zero);
    EXPECT_EQ(b.GetTransform().LocalScale(), One);

    EXPECT_FALSE(TransformExtensions::IsPrefab(a.GetTransform()));
    // An object kept across scene loads counts as a prefab here, so a true answer does not prove
    // that the object is a template.
    Scenes::KeepAcrossLoads(a);
    EXPECT_TRUE(GameObjectExtensions::IsPrefab(a));
}

TEST_F(Geometry, ScaleToBoundsFitsTheVisibleBoundsAndLeavesNothingVisibleAlone)
{
    GameObject& object = NewObject();
    Box& box = object.AddComponent<Box>();
    box.bounds = Bounds::FromCorners({0, 0, 0}, {2, 4, 1});
    NewObject("Far").AddComponent<Box>().GetTransform().SetPosition({0, 0, 5});
    // The object counts itself, at distance 0. The other one is exactly 5 away and is found with a
    // limit of 5, so the limit is inclusive.
    EXPECT_EQ(TransformExtensions::GetObjectsWithinProximity<Renderer>(object.GetTransform(), 4).size(), 1u);
    EXPECT_EQ(TransformExtensions::GetObjectsWithinProximity<Box>(object.GetTransform(), 5).size(), 2u);
    Box& hidden = object.CreateChild("Hidden").AddComponent<Box>();
    hidden.bounds = Bounds::FromCorners({0, 0, 0}, {10, 10, 10});
    hidden.SetEnabled(false);

    // GetBounds takes in disabled renderers and GetVisibleBounds leaves them out, so the hidden
    // child decides the first size and has no part in the second.
    EXPECT_EQ(GameObjectExtensions::GetBounds(object).Size(), Vector3(10, 10, 10));
    EXPECT_EQ(GameObjectExtensions::GetVisibleBounds(object).Size(), Vector3(2, 4, 1));
    GameObjectExtensions::ScaleToBounds(object, Bounds::FromCorners(Zero, One));
    // The ratios of target to size are 1/2, 1/4 and 1/1. The smallest is used for all three axes,
    // which keeps the proportions and lets the whole object fit.
    EXPECT_EQ(object.GetTransform().LocalScale(), Vector3(0.25f));

    // A flat drawing sets no limit across its depth.
    box.bounds = Bounds::FromCorners({0, 0, 0}, {2, 4, 0});
    GameObjectExtensions::ScaleToBounds(object, Bounds::FromCorners(Zero, One));
    // The factor multiplies the scale already there. As the bounds of Box did not shrink with the
    // first fit, the same 0.25 is applied once more.
    EXPECT_EQ(object.GetTransform().LocalScale(), Vector3(0.25f * 0.25f));

    box.SetEnabled(false);
    GameObjectExtensions::ScaleToBounds(object, Bounds::FromCorners(Zero, One));
    EXPECT_EQ(object.GetTransform().LocalScale(), Vector3(0.25f * 0.25f));
    EXPECT_EQ(GameObjectExtensions::GetVisibleBounds(NewObject()).Size(), Zero);
}

TEST_F(Geometry, AnExplosionPushesWithinItsRadiusAndLiftsEverywhere)
{
    GameObject& object = NewObject();
    object.GetTransform().SetPosition({1, 0, 0});
    RigidBody2D& body = object.AddComponent<RigidBody2D>();
    body.SetGravityScale(0);

    // Halfway to the edge: half the force, for one fixed step.
    Rigidbody2DExtensions::AddExplosionForce(body, 1000, Zero, 2);
    Advance(0.02);
    // The body is 1 away with a radius of 2, so 500 of the 1000 act for 0.02 seconds and give a
    // speed of 10.
    EXPECT_NEAR(body.Velocity().x, 10, 1e-3f);

    body.SetVelocity({});
    // The body is at least 1 away, so a radius of 1 gives no push. A radius of 0 must give none
    // either, rather than divide the distance by zero.
    Rigidbody2DExtensions::AddExplosionForce(body, 1000, Zero, 1);
    Rigidbody2DExtensions::AddExplosionForce(body, 1000, Zero, 0);
    Advance(0.02);
    EXPECT_EQ(body.Velocity(), Vector2(0, 0));

    // The lift is a share of the full force and does not fade with distance: 0.5 * 1000 * 0.02 =
    // 10 upwards, even where the sideways push is nothing.
    Rigidbody2DExtensions::AddExplosionForce(body, 1000, Zero, 1, 0.5f);
    Advance(0.02);
    EXPECT_NEAR(body.Velocity().x, 0, 1e-6f);
    EXPECT_NEAR(body.Velocity().y, 10, 1e-3f);

    PolygonCollider2D& collider = object.AddComponent<PolygonCollider2D>();
    Ui::Sprite sprite;
    sprite.physicsShapes = {{{0, 0}, {1, 0}, {0, 1}}};
    PolygonCollider2DExtensions::UpdatePhysicsShape(collider, sprite);
    ASSERT_EQ(collider.PathCount(), 1);
    EXPECT_EQ(collider.GetPath(0).size(), 3u);
}

TEST_F(Geometry, CamerasSeeWhatIsInFrontOfThemWithinTheirView)
{
    GameObject& eye = NewObject("Camera");
    eye.SetTag("MainCamera");
    Camera& camera = eye.AddComponent<Camera>();
    EXPECT_TRUE(CameraExtensions::CanSee(&camera, Vector3(0, 0, 10)));
    // A point behind the camera can still project into the middle of the view, so its depth has to
    // be checked besides its place in the view.
    EXPECT_FALSE(CameraExtensions::CanSee(&camera, Vector3(0, 0, -10)));
    EXPECT_FALSE(CameraExtensions::CanSee(&camera, Vector3(100, 0, 10)));
    EXPECT_FALSE(CameraExtensions::CanSee(nullptr, Vector3(0, 0, 10)));
    EXPECT_FALSE(TransformExtensions::IsVisibleToCamera(nullptr, &camera));

    // At the middle of the view the angles are nothing, and the plane point lies straight ahead.
    EXPECT_EQ(CameraExtensions::ViewportPointToAngle(camera, {.5f, .5f}), Vector2(0, 0));
    const Vector3 ahead = CameraExtensions::ViewportToWorldPlanePoint(camera, 5, {.5f, 1});
    // A viewport y of 1 is the top edge, 30 degrees above the middle, so at distance 5 the point
    // is about 2.89 up.
    EXPECT_NEAR(ahead.y, 5 * std::tan(30 * DegreesToRadians), 1e-4f);
    EXPECT_NEAR(CameraExtensions::ScreenToWorldPlanePoint(camera, 5, {270, 480}).z, 5, 1e-4f);
    // The tangent is scaled, not the angle: tan 45 is 1, doubled it is 2, and the result is about
    // 63.4 degrees instead of 90.
    EXPECT_NEAR(CameraExtensions::AngleProportion(45, 2), std::atan(2.f) * RadiansToDegrees, 1e-3f);
    // Depth is measured along the viewing direction; the straight distance to this point would be
    // about 7.07.
    EXPECT_FLOAT_EQ(CameraExtensions::CameraToPointDepth(camera, {3, 4, 5}), 5);
}

TEST_F(Geometry, InterfaceRectanglesAreMappedCountedAndScrolledTo)
{
    GameObject& root = NewObject("Canvas");
    root.AddComponent<Ui::CanvasScaler>();
    Ui::Canvas& canvas = root.AddComponent<Ui::Canvas>();

    // Half over the right edge of the screen: two corners show.
    Ui::RectTransform& half = root.CreateChild("Half").AddComponent<Ui::RectTransform>();
    half.SetAnchoredPosition({270, 0});
    EXPECT_EQ(RectTransformExtensions::CountCornersVisibleFrom(half, nullptr), 2);
    EXPECT_TRUE(RectTransformExtensions::IsVisibleFrom(half, nullptr));
    EXPECT_FALSE(RectTransformExtensions::IsFullyVisibleFrom(half, nullptr));
    EXPECT_EQ(TransformExtensions::GetRootCanvasPosition(half.GetTransform()), Vector3(270, 0, 0));

    const Bounds placed = RectTransformExtensions::TransformBoundsTo(&half, canvas.GetTransform());
    // The rectangle is 100 by 100 around its position, so its left edge is at 270 - 50 = 220,
    // measured from the middle of the canvas.
    EXPECT_EQ(placed.Min(), Vector3(220, -50, 0));
    EXPECT_EQ(RectTransformExtensions::TransformBoundsTo(nullptr, canvas.GetTransform()).Size(), Zero);

    // A list of ten rows of 100 in a view of 200: centring the seventh row.
    Ui::RectTransform& view = root.CreateChild("View").AddComponent<Ui::RectTransform>();
    view.SetSizeDelta({200, 200});
    Ui::ScrollRect& scroll = view.GetGameObject().AddComponent<Ui::ScrollRect>();
    Ui::RectTransform& content = view.GetGameObject().CreateChild("Content").AddComponent<Ui::RectTransform>();
    // The content hangs from the top edge of the view and takes its width. With the pivot at the
    // top too, its height grows downwards and scrolling down raises its anchored position.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({.5f, 1});
    content.SetSizeDelta({0, 1000});
    scroll.content = content;
    Ui::RectTransform& row = content.GetGameObject().CreateChild("Row").AddComponent<Ui::RectTransform>();
    row.SetAnchors({.5f, 1}, {.5f, 1});
    row.SetAnchoredPosition({0, -650});
    // Of the content's 1000, the view shows 200, which leaves 800 to scroll; 400 of these are a
    // half. The 1 selects the vertical axis.
    EXPECT_FLOAT_EQ(ScrollRectExtensions::NormalizeScrollDistance(scroll, 1, 400), 0.5f);

    ScrollRectExtensions::ScrollToCenter(scroll, row);
    const Vector3 rowInView = view.GetTransform().InverseTransformPoint(row.GetTransform().Position());
    EXPECT_NEAR(rowInView.y, 0, 1e-3f);
    // The row's centre is 650 below the top and the view's centre 100, so the content moves by 550
    // of 800. The normalised position is 1 at the top and falls to 0 at the bottom, giving 0.3125.
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1 - 550.f / 800, 1e-4f);

    // A content no larger than its view scrolls nowhere.
    content.SetSizeDelta({0, 150});
    // Read after the resize, so that nothing but the scroll call could change it.
    const Vector2 before = content.AnchoredPosition();
    EXPECT_EQ(ScrollRectExtensions::NormalizeScrollDistance(scroll, 1, 400), 0);
    ScrollRectExtensions::ScrollToCenter(scroll, row);
    EXPECT_EQ(content.AnchoredPosition(), before);

    // Through a camera, a point straight ahead maps to the canvas's middle.
    GameObject& eye = NewObject("Camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<Camera>();
    EXPECT_EQ(ComponentExtensions::WorldToCanvas(canvas, {0, 0, 10}), Vector2(0, 0));
    EXPECT_EQ(ComponentExtensions::WorldToRootCanvas(canvas, {0, 0, 10}), Vector2(0, 0));
    const Vector3 onCanvas = CameraExtensions::WorldToScreenSpace(*Camera::Main(), canvas, {0, 0, 10});
    // Screen positions count from a corner, so the middle is (270, 480), where the canvas
    // positions above count from the middle and give (0, 0).
    EXPECT_NEAR(onCanvas.x, 270, 1e-3f);
    EXPECT_NEAR(onCanvas.y, 480, 1e-3f);
}

} // namespace
} // namespace Testing
