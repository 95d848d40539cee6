/*
 * Maps points between the world, the camera's picture (0 to 1) and the screen's pixels, and builds
 * the matching matrices. HalfExtents and PixelRect are the base of it: the first gives the size of
 * the view, the second the part of the screen it fills, and Aspect ties them together. The screen
 * conversions go through the viewport ones, and rays are built from two viewport points. Enabled
 * cameras are kept in a roster, which Main and All read.
 */
#include "platform/render/Camera.h"

#include "platform/Application.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Roster.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <cmath>

namespace Engine {

Camera* Camera::Main()
{
    for (Camera* camera : Roster<Camera>::Members()) {
        if (camera->GetGameObject().Tag() == "MainCamera")
            return camera;
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::All()
{
    return Roster<Camera>::Members();
}

void Camera::OnEnable()
{
    Roster<Camera>::Join(*this);
}

void Camera::OnDisable()
{
    Roster<Camera>::Leave(*this);
}

Rect Camera::PixelRect() const
{
    const Vector2 screen = Screen::Size();
    // A rect of x 0.5 and width 0.5 on a screen 1920 wide starts at pixel 960 and is 960 wide.
    return {rect.x * screen.x, rect.y * screen.y, rect.width * screen.x, rect.height * screen.y};
}

float Camera::Aspect() const
{
    const Rect pixels = PixelRect();
    // A picture without height counts as square, which avoids a division by zero.
    return pixels.height > 0 ? pixels.width / pixels.height : 1.f;
}

float Camera::HorizontalFieldOfView() const
{
    // The aspect scales the tangent of the half angle, not the angle: 60 degrees at 16:9 give
    // about 91.5, not 106.7.
    return 2 * std::atan(std::tan(fieldOfView * DegreesToRadians / 2) * Aspect()) * RadiansToDegrees;
}

Vector2 Camera::HalfExtents() const
{
    const float half = orthographic ? orthographicSize : std::tan(fieldOfView * DegreesToRadians / 2);
    return {half * Aspect(), half};
}

Matrix4 Camera::WorldToCameraMatrix() const
{
    const Transform& transform = GetTransform();
    // The object's scale is left out, so scaling it does not stretch the view.
    return Inverse(Compose(transform.Position(), transform.Rotation()));
}

Matrix4 Camera::ProjectionMatrix() const
{
    if (orthographic) {
        const Vector2 half = HalfExtents();
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(fieldOfView * DegreesToRadians, Aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    const Transform& transform = GetTransform();
    const Vector3 view = Inverse(transform.Rotation()) * (world - transform.Position());
    const Vector2 half = HalfExtents();
    // Perspective shrinks things with distance, an orthographic view does not, hence the constant
    // 1.
    const float distance = orthographic ? 1.f : view.z;
    // A point in the camera's own plane has no place in the picture: it is taken as the middle.
    if (half.y * distance == 0 || half.x == 0)
        return {0.5f, 0.5f, view.z};
    // With half extents of 1, a point 2 to the right and 4 ahead lands at x = 0.5 + 0.5 * 2 / 4 =
    // 0.75. ViewportToWorldPoint undoes this: (0.75 * 2 - 1) * 1 * 4 = 2.
    return {0.5f + 0.5f * view.x / (half.x * distance), 0.5f + 0.5f * view.y / (half.y * distance), view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const
{
    const Vector2 half = HalfExtents();
    const float distance = orthographic ? 1.f : viewport.z;
    const Vector3 view((viewport.x * 2 - 1) * half.x * distance, (viewport.y * 2 - 1) * half.y * distance, viewport.z);
    const Transform& transform = GetTransform();
    return transform.Position() + transform.Rotation() * view;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const
{
    const Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const
{
    const Rect pixels = PixelRect();
    return {pixels.width > 0 ? (screen.x - pixels.x) / pixels.width : 0.f,
            pixels.height > 0 ? (screen.y - pixels.y) / pixels.height : 0.f, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const
{
    const Vector3 near = ViewportToWorldPoint({viewport, nearClipPlane});
    if (orthographic)
        return {near, GetTransform().Forward()};
    // Both points lie on one line through the camera's position, so their difference points along
    // the line of sight. Orthographic rays are parallel and take the camera's forward direction
    // instead.
    return {near, ViewportToWorldPoint({viewport, farClipPlane}) - near};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const
{
    return ViewportPointToRay(Vector2(ScreenToViewportPoint({screen, 0})));
}

} // namespace Engine
