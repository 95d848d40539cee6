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

Vector3 WorldToScreenSpace(const Camera& camera, const Ui::Canvas& targetCanvas, Vector3 worldPosition)
{
    const Vector2 screen(camera.WorldToScreenPoint(worldPosition));
    const Ui::RectTransform& rect = targetCanvas.GetRectTransform();
    const Camera* canvasCamera =
        targetCanvas.renderMode == Ui::RenderMode::ScreenSpaceOverlay ? nullptr : targetCanvas.EventCamera();
    const Vector2 local =
        Ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, canvasCamera).value_or(Vector2{});
    return targetCanvas.GetTransform().TransformPoint({local, 0});
}

Vector2 ViewportPointToAngle(const Camera& camera, Vector2 viewport)
{
    const float vertical = camera.fieldOfView * DegreesToRadians;
    const float horizontal = 2 * std::atan(camera.Aspect() * std::tan(vertical / 2));
    return {std::atan((viewport.x - 0.5f) * 2 * std::tan(horizontal / 2)),
            std::atan((viewport.y - 0.5f) * 2 * std::tan(vertical / 2))};
}

Vector3 ViewportToWorldPlanePoint(const Camera& camera, float depth, Vector2 viewport)
{
    const Vector2 angles = ViewportPointToAngle(camera, viewport);
    return camera.GetTransform().TransformPoint({std::tan(angles.x) * depth, std::tan(angles.y) * depth, depth});
}

Vector3 ScreenToWorldPlanePoint(const Camera& camera, float depth, Vector2 screen)
{
    const Camera* main = Camera::Main();
    const Vector3 viewport = (main ? *main : camera).ScreenToViewportPoint({screen, 0});
    return ViewportToWorldPlanePoint(camera, depth, Vector2(viewport));
}

float AngleProportion(float degrees, float proportion)
{
    return std::atan(std::tan(degrees * DegreesToRadians) * proportion) * RadiansToDegrees;
}

float CameraToPointDepth(const Camera& camera, Vector3 point)
{
    return camera.GetTransform().InverseTransformPoint(point).z;
}

} // namespace Orvane::CameraExtensions
