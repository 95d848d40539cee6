/*
 * Checks that a world point gets the same place from the viewport, the screen, the matrices and
 * the screen ray, in perspective and in orthographic view, for a camera that is both moved and
 * turned. It then checks the depths of the clip planes, and that the main camera must be tagged
 * and enabled.
 */
#include "platform/render/Camera.h"

#include "support/EngineTest.h"

#include <cmath>

namespace Testing {
namespace {

using Cameras = EngineTest;

TEST_F(Cameras, MapTheWorldToTheViewportTheScreenAndClipSpaceAlike)
{
    GameObject& eye = NewObject("Camera");
    eye.GetTransform().SetPosition({1, 2, -3});
    eye.GetTransform().SetRotation(Euler(10, 20, 0));
    Camera& camera = eye.AddComponent<Camera>();

    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        for (const Vector3 world : {Vector3(0, 0, 5), Vector3(3, -1, 8), Vector3(-2, 4, 20)}) {
            const Vector3 viewport = camera.WorldToViewportPoint(world);
            const Vector4 clip = camera.ProjectionMatrix() * camera.WorldToCameraMatrix() * Vector4(world, 1);
            // Dividing by w brings clip space to -1..1, while the viewport runs 0..1, hence
            // viewport * 2 - 1. In orthographic view w is 1 and the division changes nothing.
            EXPECT_NEAR(clip.x / clip.w, viewport.x * 2 - 1, 1e-4f);
            EXPECT_NEAR(clip.y / clip.w, viewport.y * 2 - 1, 1e-4f);

            const Vector3 back = camera.ViewportToWorldPoint(viewport);
            EXPECT_NEAR(Distance(back, world), 0, 1e-3f);
            const Vector3 screen = camera.WorldToScreenPoint(world);
            EXPECT_NEAR(screen.x, viewport.x * 540, 1e-2f);

            // The ray through the point's screen position passes through the point.
            const Ray ray = camera.ScreenPointToRay(Vector2(screen));
            EXPECT_NEAR(Length(Cross(ray.direction, world - ray.origin)), 0, 1e-3f);
        }
    }

    // The near plane is at depth -1 and the far one at 1.
    camera.orthographic = false;
    // Camera space looks along +z here, so the points at the clip distances have a positive z.
    const Vector4 near = camera.ProjectionMatrix() * Vector4(0, 0, camera.nearClipPlane, 1);
    const Vector4 far = camera.ProjectionMatrix() * Vector4(0, 0, camera.farClipPlane, 1);
    EXPECT_NEAR(near.z / near.w, -1, 1e-4f);
    EXPECT_NEAR(far.z / far.w, 1, 1e-4f);

    EXPECT_EQ(Camera::Main(), nullptr);
    eye.SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &camera);
    camera.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

} // namespace
} // namespace Testing
