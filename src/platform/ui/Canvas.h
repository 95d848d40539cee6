#pragma once

/// The root of a tree of interface elements, drawn as one: over the screen, in front of a camera or in the world. A
/// canvas inside another draws with it unless it overrides the sorting; turning a canvas off hides all under it.

#include "platform/render/Camera.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/RectTransform.h"

namespace Engine::Ui {

class Canvas final : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// Higher orders are drawn later, in front, and hit first.
    int sortingOrder = 0;
    /// A nested canvas with its own order is drawn apart from its root.
    bool overrideSorting = false;
    /// The camera of a canvas in front of a camera, and the one that pointers see a world-space canvas through (the
    /// main camera when none is set).
    Ref<Camera> worldCamera;
    /// How far in front of its camera a screen-space camera canvas stands.
    float planeDistance = 100;

    RectTransform& GetRectTransform() const { return *_rect; }

    bool IsRootCanvas() const;
    /// The outermost canvas above this one, or this one.
    Canvas& RootCanvas();
    /// Where this canvas's content is drawn: itself when it is a root or overrides the sorting, else its parent's.
    Canvas& DrawingCanvas();

    /// Screen pixels per canvas unit, for screen-space canvases; the scaler sets it.
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float scale);
    /// Pixels of sprites per canvas unit at scale 1.
    float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float pixels) { _referencePixelsPerUnit = pixels; }

    /// The camera through which the screen sees this canvas; null for an overlay.
    Camera* EventCamera() const;

    /// Sizes and places a root screen-space canvas to cover the screen. The layout pass does this every frame.
    void Fit();

    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<RectTransform> _rect;
    float _scaleFactor = 1;
    float _referencePixelsPerUnit = 100;
};

/// The nearest canvas at or above the object, enabled or not.
Canvas* CanvasAbove(const GameObject& object);

} // namespace Engine::Ui
