/*
 * Checks a camera's conversions between world, viewport and screen points, along with its rays,
 * its frustum, the choice of main camera and the pose and lens a brain sets. The screen is 540 by
 * 960 with y growing upward, viewport points run from 0 to 1 across the camera's rect, and z
 * carries the depth in front of the camera. MakeCamera leaves the lens at its defaults, which the
 * tests then change as they need.
 */
#include "platform/Cameras.h"
#include "platform/Render.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

class CameraMappings : public EngineTest {
protected:
    Camera& MakeCamera(Vector3 position = Zero, Vector3 euler = Zero)
    {
        GameObject& object = NewObject("Camera");
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetRotation(Euler(euler));
        return object.AddComponent<Camera>();
    }
};

MATCHER_P2(Near, expected, tolerance, "")
{
    return Length(arg - expected) <= tolerance;
}

TEST_F(CameraMappings, APointToTheRightAndAboveLandsRightOfAndAboveTheMiddle)
{
    const Camera& camera = MakeCamera();
    EXPECT_THAT(camera.WorldToViewportPoint({0, 0, 10}), Near(Vector3(0.5f, 0.5f, 10), 1e-5f));
    // The default lens spans 60 degrees vertically, so at depth 10 the view reaches tan(30) * 10,
    // about 5.77, up and down. Sideways it reaches 540 / 960 of that, about 3.25.
    const float half = std::tan(30 * DegreesToRadians) * 10;
    EXPECT_THAT(camera.WorldToViewportPoint({half * 540.f / 960, half, 10}), Near(Vector3(1, 1, 10), 1e-4f));
    EXPECT_THAT(camera.WorldToScreenPoint({half * 540.f / 960, -half, 10}), Near(Vector3(540, 0, 10), 1e-2f));
    EXPECT_NEAR(camera.HorizontalFieldOfView(),
                2 * std::atan(std::tan(30 * DegreesToRadians) * 0.5625f) * RadiansToDegrees, 1e-3f);
}

TEST_F(CameraMappings, ViewportAndScreenPointsGoBackToTheSameWorldPoints)
{
    // The orthographic camera faces along +x, so (-4, 3, 20) lies behind it and (0, 0, 12) at a
    // depth of about 0. A perspective view, which divides by depth, could not bring the latter
    // back.
    const struct {
        Vector3 position;
        Vector3 euler;
        bool orthographic;
        Rect rect;
    } cameras[] = {
        {Zero, Zero, false, {0, 0, 1, 1}},
        {{3, 5, -8}, {20, -35, 0}, false, {0, 0, 1, 1}},
        {{0, 2, 0}, {0, 90, 10}, true, {0, 0, 1, 1}},
        {{1, 1, 1}, {5, 5, 5}, false, {0.5f, 0.25f, 0.5f, 0.5f}},
    };
    for (const auto& setup : cameras) {
        Camera& camera = MakeCamera(setup.position, setup.euler);
        camera.orthographic = setup.orthographic;
        camera.rect = setup.rect;
        for (Vector3 world : {Vector3(0, 0, 12), Vector3(-4, 3, 20), Vector3(7, -2, 6)}) {
            const Vector3 viewport = camera.WorldToViewportPoint(world);
            EXPECT_THAT(camera.ViewportToWorldPoint(viewport), Near(world, 1e-3f));
            EXPECT_THAT(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world)), Near(world, 1e-3f));
            const Ray ray = camera.ScreenPointToRay(Vector2(camera.WorldToScreenPoint(world)));
            // With a direction of length 1, the cross product's length is the point's distance
            // from the ray's line, so near 0 means that the ray's line meets the point.
            EXPECT_LT(Length(Cross(ray.direction, world - ray.origin)), 1e-2f);
        }
    }
}

TEST_F(CameraMappings, AViewportRectMovesTheScreenPoints)
{
    Camera& camera = MakeCamera();
    camera.rect = {0.5f, 0, 0.5f, 0.5f};
    EXPECT_EQ(camera.PixelRect(), (Rect{270, 0, 270, 480}));
    // The rect covers x from 270 to 540 and y from 0 to 480, so its middle is at 270 + 135 and
    // 240.
    EXPECT_THAT(camera.WorldToScreenPoint({0, 0, 10}), Near(Vector3(405, 240, 10), 1e-3f));
    EXPECT_THAT(camera.ScreenToViewportPoint({270, 480, 1}), Near(Vector3(0, 1, 1), 1e-6f));
}

TEST_F(CameraMappings, AnOrthographicViewIsTheSameAtEveryDistance)
{
    Camera& camera = MakeCamera();
    camera.orthographic = true;
    camera.orthographicSize = 5;
    EXPECT_THAT(camera.WorldToViewportPoint({0, 5, 3}), Near(Vector3(0.5f, 1, 3), 1e-5f));
    EXPECT_THAT(camera.WorldToViewportPoint({0, 5, 300}), Near(Vector3(0.5f, 1, 300), 1e-5f));
}

TEST_F(CameraMappings, TheFrustumKeepsWhatIsInFrontAndWithinTheClipPlanes)
{
    Camera& camera = MakeCamera();
    camera.farClipPlane = 100;
    const Frustum frustum = camera.GetFrustum();
    EXPECT_TRUE(frustum.Intersects({{0, 0, 10}, Vector3(1)}));
    // The box's centre is past the far plane at 100, but the box reaches back to the plane, so it
    // must be kept.
    EXPECT_TRUE(frustum.Intersects({{0, 0, 100.5f}, Vector3(1)}));
    EXPECT_FALSE(frustum.Intersects({{0, 0, -5}, Vector3(1)}));
    EXPECT_FALSE(frustum.Intersects({{0, 0, 110}, Vector3(1)}));
    EXPECT_FALSE(frustum.Intersects({{30, 0, 10}, Vector3(1)}));
}

TEST_F(CameraMappings, TheMainCameraIsTheFirstEnabledOneTaggedSo)
{
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& untagged = MakeCamera();
    Camera& first = MakeCamera();
    first.GetGameObject().SetTag("MainCamera");
    Camera& second = MakeCamera();
    second.GetGameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    // All leaves out the disabled camera: of the three, the untagged one and the second remain.
    EXPECT_EQ(Camera::All().size(), 2u);
    (void)untagged;
}

TEST_F(CameraMappings, ABrainBesideTheCameraSetsItsPoseAndItsLens)
{
    Camera& camera = MakeCamera();
    camera.GetGameObject().AddComponent<CameraBrain>();
    GameObject& shot = NewObject("Shot");
    shot.GetTransform().SetPosition({0, 4, -6});
    shot.AddComponent<VirtualCamera>().fieldOfView = 40;
    // The first shot is blended to from the camera's own pose and lens.
    Frames(2);
    // Two frames in, the field of view is still on its way from 60 to 40; five more seconds let
    // the blend end.
    EXPECT_GT(camera.fieldOfView, 40);
    Advance(5);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 40);
    EXPECT_THAT(camera.GetTransform().Position(), Near(Vector3(0, 4, -6), 1e-4f));
}

} // namespace
} // namespace Testing
