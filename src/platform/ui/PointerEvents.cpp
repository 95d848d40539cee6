/*
 * Gets the camera for the press or the current hit from the canvas in that raycast, or null when
 * it holds no canvas.
 */
#include "platform/ui/PointerEvents.h"

#include "platform/ui/Canvas.h"

namespace Engine::Ui {

Camera* PointerEventData::PressEventCamera() const
{
    const Canvas* canvas = pointerPressRaycast.canvas.Get();
    return canvas ? canvas->EventCamera() : nullptr;
}

Camera* PointerEventData::EnterEventCamera() const
{
    const Canvas* canvas = pointerCurrentRaycast.canvas.Get();
    return canvas ? canvas->EventCamera() : nullptr;
}

} // namespace Engine::Ui
