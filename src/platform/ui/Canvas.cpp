/*
 * Finds a canvas's place among nested canvases and makes a root one cover the screen. Root status
 * is worked out anew from the transforms above on each call, so moving a canvas under another
 * changes what `Fit` does. `Fit` settles the scale first, then the size in canvas units, then the
 * placement, each step using the one before.
 */
#include "platform/ui/Canvas.h"

#include "platform/Application.h"
#include "platform/scene/Roster.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiSystem.h"

#include <cmath>

namespace Engine::Ui {

namespace {

/// Leaves a transform that is already in place alone, so that what lies under it need not be placed again.
void Place(Transform& transform, Vector3 position, Quaternion rotation, Vector3 scale)
{
    if (transform.Position() != position)
        transform.SetPosition(position);
    if (transform.Rotation() != rotation)
        transform.SetRotation(rotation);
    if (transform.LocalScale() != scale)
        transform.SetLocalScale(scale);
}

} // namespace

Canvas* CanvasAbove(const GameObject& object)
{
    for (const Transform* node = &object.GetTransform(); node; node = node->Parent()) {
        if (Canvas* canvas = node->GetGameObject().GetComponent<Canvas>().Get())
            return canvas;
    }
    return nullptr;
}

void Canvas::OnAttach()
{
    _rect = GetGameObject().GetOrAddComponent<RectTransform>();
}

void Canvas::OnEnable()
{
    UiSystem::Get();
    Roster<Canvas>::Join(*this);
    Fit();
}

void Canvas::OnDisable()
{
    Roster<Canvas>::Leave(*this);
}

bool Canvas::IsRootCanvas() const
{
    const Transform* parent = GetTransform().Parent();
    return !parent || !CanvasAbove(parent->GetGameObject());
}

Canvas& Canvas::RootCanvas()
{
    // Each canvas met replaces the last, so the walk ends with the outermost.
    Canvas* root = this;
    for (const Transform* node = GetTransform().Parent(); node; node = node->Parent()) {
        if (Canvas* canvas = node->GetGameObject().GetComponent<Canvas>().Get())
            root = canvas;
    }
    return *root;
}

Canvas& Canvas::DrawingCanvas()
{
    if (overrideSorting || IsRootCanvas())
        return *this;
    // A canvas that is no root has a parent with a canvas at or above it, so neither pointer can
    // be null here.
    return CanvasAbove(GetTransform().Parent()->GetGameObject())->DrawingCanvas();
}

void Canvas::SetScaleFactor(float scale)
{
    if (std::isfinite(scale) && scale > 0)
        _scaleFactor = scale;
}

Camera* Canvas::EventCamera() const
{
    Canvas& root = const_cast<Canvas&>(*this).RootCanvas();
    switch (root.renderMode) {
    case RenderMode::ScreenSpaceOverlay: return nullptr;
    case RenderMode::ScreenSpaceCamera: return root.worldCamera.Get();
    case RenderMode::WorldSpace: return root.worldCamera ? root.worldCamera.Get() : Camera::Main();
    }
    return nullptr;
}

void Canvas::Fit()
{
    if (!IsRootCanvas() || renderMode == RenderMode::WorldSpace)
        return;
    // Without an enabled scaler the last factor stays in force.
    if (const CanvasScaler* scaler = GetGameObject().GetComponent<CanvasScaler>().Get(); scaler && scaler->IsEnabled())
        SetScaleFactor(scaler->ScaleFor(Screen::Size()));
    const Vector2 screen = Screen::Size();
    // At a factor of 2, a screen of 1080 by 1920 gives 540 by 960 units. The factor is never zero,
    // as `SetScaleFactor` ignores such values.
    const Vector2 size = screen / _scaleFactor;
    RectTransform& rect = *_rect;
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({.5f, .5f});
    rect.SetSizeDelta(size);

    Transform& transform = GetTransform();
    const Camera* camera = worldCamera.Get();
    if (renderMode == RenderMode::ScreenSpaceCamera && camera) {
        const Transform& eye = camera->GetTransform();
        float height = 2 * camera->orthographicSize;
        if (!camera->orthographic)
            height = 2 * planeDistance * std::tan(camera->fieldOfView * DegreesToRadians / 2);
        // Fills the camera's view from bottom to top: an orthographic size of 5 sees 10 world
        // units, so 960 canvas units get a scale of about 0.0104.
        const float scale = size.y > 0 ? height / size.y : 1;
        Place(transform, eye.Position() + eye.Forward() * planeDistance, eye.Rotation(), Vector3(scale));
    } else {
        // With the pivot in the middle, half the screen puts the lower left corner at the origin.
        // A camera canvas without a camera lands here too.
        Place(transform, {screen / 2.f, 0}, NoRotation, Vector3(_scaleFactor));
    }
}

} // namespace Engine::Ui
