/*
 * Maps points between the world, the viewport and the screen, with the viewport as the middle
 * step: the screen methods convert to or from it and leave the rest to the viewport ones. Matrices
 * are worked out on each call from the transform, the lens settings and the screen size, so
 * nothing here goes stale. Enabled cameras stand in a roster, which `Main` and `All` read.
 */
#include "platform/scene/Camera.h"

#include "platform/Application.h"
#include "platform/math/Rotation.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Roster.h"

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

float Camera::Aspect() const
{
    const Vector2 size = Screen::Size();
    // A screen without height counts as square, which avoids a division by zero.
    return size.y > 0 ? size.x / size.y : 1;
}

Matrix4 Camera::WorldToCameraMatrix() const
{
    const Transform& transform = GetTransform();
    return Inverse(Compose(transform.Position(), transform.Rotation()));
}

Matrix4 Camera::ProjectionMatrix() const
{
    const float aspect = Aspect();
    const float near = nearClipPlane;
    const float far = farClipPlane;
    // Indexed by column, then row: [3][2] shifts z, and [2][3] feeds z into w.
    Matrix4 projection(0.f);
    if (orthographic) {
        const float height = orthographicSize;
        // With a size of 5 and an aspect of 2, x = 10 lands on the right edge, at 1.
        projection[0][0] = 1 / (height * aspect);
        projection[1][1] = 1 / height;
        projection[2][2] = 2 / (far - near);
        projection[3][2] = -(far + near) / (far - near);
        projection[3][3] = 1;
    } else {
        const float focal = 1 / std::tan(fieldOfView * DegreesToRadians / 2);
        projection[0][0] = focal / aspect;
        projection[1][1] = focal;
        projection[2][2] = (far + near) / (far - near);
        // w becomes the distance in front of the camera, so the later division by w shrinks what
        // is far. It is positive because the camera looks along +z.
        projection[2][3] = 1;
        // At z = near, z and w come to -near and near, which gives -1; at z = far both are far,
        // which gives 1.
        projection[3][2] = -2 * far * near / (far - near);
    }
    return projection;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    const Vector3 local = TransformPoint(WorldToCameraMatrix(), world);
    const float aspect = Aspect();
    // Half the view's height at the point's depth, fixed only when orthographic. At 90 degrees and
    // z = 4 it is 4, so y = 2 gives 0.5 + 2 / 8 = 0.75. Behind a perspective camera it is negative
    // and mirrors x and y, so callers must look at the sign of z.
    float halfHeight = orthographicSize;
    if (!orthographic)
        halfHeight = std::tan(fieldOfView * DegreesToRadians / 2) * local.z;
    // A point level with a perspective camera has no projection; the centre stands in for it.
    if (halfHeight == 0)
        return {0.5f, 0.5f, local.z};
    return {0.5f + local.x / (2 * halfHeight * aspect), 0.5f + local.y / (2 * halfHeight), local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const
{
    const float aspect = Aspect();
    const float halfHeight =
        orthographic ? orthographicSize : std::tan(fieldOfView * DegreesToRadians / 2) * viewport.z;
    const Vector3 local{(viewport.x - 0.5f) * 2 * halfHeight * aspect, (viewport.y - 0.5f) * 2 * halfHeight,
                        viewport.z};
    const Transform& transform = GetTransform();
    return TransformPoint(Compose(transform.Position(), transform.Rotation()), local);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const
{
    const Vector2 size = Screen::Size();
    return {viewport.x * size.x, viewport.y * size.y, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const
{
    const Vector2 size = Screen::Size();
    // A side of no length gives 0 instead of a division by zero.
    return {size.x > 0 ? screen.x / size.x : 0, size.y > 0 ? screen.y / size.y : 0, screen.z};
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
    // The near plane's distance serves as the viewport point's z, so the ray starts on that plane.
    const Vector3 from = ViewportToWorldPoint({viewport, nearClipPlane});
    if (orthographic)
        return {from, GetTransform().Forward()};
    // Perspective rays spread from the camera's position, whereas orthographic ones all run along
    // its forward direction.
    return {from, from - GetTransform().Position()};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const
{
    // The z of 0 is only a filler: x and y alone are passed on.
    return ViewportPointToRay(Vector2(ScreenToViewportPoint({screen, 0})));
}

} // namespace Engine
