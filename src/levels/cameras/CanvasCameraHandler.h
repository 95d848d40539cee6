#pragma once

/// Gives the canvas on its object the interface camera: the camera service's, or else the camera tagged "UICamera".

#include "platform/scene/Component.h"

namespace Engine {
class Camera;
} // namespace Engine

namespace Engine::Ui {
class Canvas;
} // namespace Engine::Ui

namespace Orvane {

class CanvasCameraHandler final : public Engine::Component {
public:
    /// The canvas on the same object, looked up on first use.
    Engine::Ref<Engine::Ui::Canvas> Canvas();
    void SetCanvas(Engine::Ref<Engine::Ui::Canvas> canvas) { _canvas = canvas; }
    /// When none is set, or the one set is gone, the camera of the object tagged "UICamera".
    Engine::Ref<Engine::Camera> UICamera();
    void SetUICamera(Engine::Ref<Engine::Camera> camera) { _uiCamera = camera; }

    void Awake() override;

private:
    Engine::Ref<Engine::Ui::Canvas> _canvas;
    Engine::Ref<Engine::Camera> _uiCamera;
};

} // namespace Orvane
