/*
 * Answers questions about what a camera shows by moving points between world, viewport, screen and
 * canvas space. Visibility tests end in `Vector3Extensions::IsVisibleToCamera`. Points on a plane
 * come from a chain: screen to viewport, viewport to angles, angles to an offset at a depth, and
 * that offset through the camera's transform into the world.
 */
#include "core/geometry/CameraExtensions.h"

#include "core/geometry/Vector3Extensions.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

namespace Orvane::CameraExtensions {

bool CanSee(const Camera* camera, const Transform* transform)
{
    return transform && CanSee(camera, transform->Position());
}

bool CanSee(const Camera* camera, Vector3 point)
{
    return Vector3Extensions::IsVisibleToCamera(point, camera);
}

// Goes through the screen: a pixel from `camera`, then a local point on the canvas rectangle, then
// the world. An overlay canvas has no camera of its own, so null is passed for it. When the screen
// point has no place on the rectangle, the canvas's local origin is used.
Vector3 WorldToScreenSpace(const Camera& camera, const Ui::Canvas& targetCanvas, Vector3 worldPos)
{
    const Vector2 screen(camera.WorldToScreenPoint(worldPos));
    const Ui::RectTransform& rect = targetCanvas.GetRectTransform();
    const Camera* canvasCamera =
        targetCanvas.renderMode == Ui::RenderMode::ScreenSpaceOverlay ? nullptr : targetCanvas.EventCamera();
    const Vector2 local =
        Ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, canvasCamera).value_or(Vector2{});
    return targetCanvas.GetTransform().TransformPoint({local, 0});
}

// `fieldOfView` is the vertical angle, and the horizontal one follows from the aspect. With 90
// degrees, aspect 1 and viewport (1, 0.5), x is atan(0.5 * 2 * 1), an eighth of a turn, and y is
// 0.
Vector2 ViewportPointToAngle(const Camera& camera, Vector2 viewportCord)
{
    const float vertical = camera.fieldOfView * DegreesToRadians;
    const float horizontal = 2 * std::atan(camera.Aspect() * std::tan(vertical / 2));
    return {std::atan((viewportCord.x - 0.5f) * 2 * std::tan(horizontal / 2)),
            std::atan((viewportCord.y - 0.5f) * 2 * std::tan(vertical / 2))};
}

Vector3 ViewportToWorldPlanePoint(const Camera& camera, float zDepth, Vector2 viewportCord)
{
    const Vector2 angles = ViewportPointToAngle(camera, viewportCord);
    // The tangent undoes the arctangent, so offsets grow linearly with depth: 45 degrees at depth
    // 10 lies 10 to the side.
    return camera.GetTransform().TransformPoint({std::tan(angles.x) * zDepth, std::tan(angles.y) * zDepth, zDepth});
}

Vector3 ScreenToWorldPlanePoint(const Camera& camera, float zDepth, Vector2 screenCoord)
{
    // Without a main camera, `camera` converts the point itself.
    const Camera* main = Camera::Main();
    const Vector3 viewport = (main ? *main : camera).ScreenToViewportPoint({screenCoord, 0});
    return ViewportToWorldPlanePoint(camera, zDepth, Vector2(viewport));
}

// Scaling happens on the tangent, not the angle: 45 degrees at 0.5 gives about 26.6, not 22.5.
float AngleProportion(float degrees, float proportion)
{
    return std::atan(std::tan(degrees * DegreesToRadians) * proportion) * RadiansToDegrees;
}

float CameraToPointDepth(const Camera& camera, Vector3 point)
{
    return camera.GetTransform().InverseTransformPoint(point).z;
}

} // namespace Orvane::CameraExtensions
