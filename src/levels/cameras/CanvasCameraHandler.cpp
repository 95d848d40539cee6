/*
 * Assigns a world camera to the canvas once, on `Awake`, and does nothing on an object without a
 * canvas.
 */
#include "levels/cameras/CanvasCameraHandler.h"

#include "levels/cameras/CameraService.h"
#include "platform/Ui.h"
#include "platform/scene/Scenes.h"

namespace Orvane {

Engine::Ref<Engine::Ui::Canvas> CanvasCameraHandler::Canvas()
{
    if (!_canvas)
        _canvas = GetComponent<Engine::Ui::Canvas>();
    return _canvas;
}

Engine::Ref<Engine::Camera> CanvasCameraHandler::UICamera()
{
    if (!_uiCamera) {
        if (const auto tagged = Engine::FindWithTag("UICamera"))
            _uiCamera = tagged->GetComponent<Engine::Camera>();
    }
    return _uiCamera;
}

void CanvasCameraHandler::Awake()
{
    const auto canvas = Canvas();
    if (!canvas)
        return;
    // When the service exists its answer is final: an empty camera from it is assigned as it is,
    // without falling back to the lookup by tag.
    canvas->worldCamera = Vyra::HasService<CameraSystem::CameraService>()
                              ? Vyra::GetService<CameraSystem::CameraService>()->UICamera()
                              : UICamera();
}

} // namespace Orvane
