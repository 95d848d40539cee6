/*
 * Projects a world position to the viewport and stretches that over the canvas rectangle, with the
 * centre as origin.
 */
#include "core/geometry/CanvasMapping.h"

namespace Orvane::ComponentExtensions {

Vector2 WorldToCanvas(const Ui::Canvas& canvas, Vector3 worldPosition, const Camera* camera)
{
    if (!camera)
        camera = Camera::Main();
    if (!camera)
        return {};
    // A viewport x of 0.75 on a canvas 800 wide gives 600 - 400 = 200. The depth in z is not read.
    const Vector3 viewport = camera->WorldToViewportPoint(worldPosition);
    const Vector2 size = canvas.GetRectTransform().Size();
    return {viewport.x * size.x - size.x * 0.5f, viewport.y * size.y - size.y * 0.5f};
}

Vector2 WorldToRootCanvas(Ui::Canvas& canvas, Vector3 worldPosition, const Camera* camera)
{
    return WorldToCanvas(canvas.RootCanvas(), worldPosition, camera);
}

} // namespace Orvane::ComponentExtensions
