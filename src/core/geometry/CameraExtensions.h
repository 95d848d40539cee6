#pragma once

/// What a camera sees, and points on planes at a depth in front of it.

#include "framework/Orvane.h"
#include "platform/render/Camera.h"

namespace Engine::Ui {
class Canvas;
}

namespace Orvane::CameraExtensions {

/// In front of the camera and within its view, edges included. False without a camera or a transform.
bool CanSee(const Camera* camera, const Transform* transform);
bool CanSee(const Camera* camera, Vector3 point);

/// The world position on the canvas that lies where `camera` shows `worldPos` on the screen.
Vector3 WorldToScreenSpace(const Camera& camera, const Ui::Canvas& targetCanvas, Vector3 worldPos);

/// The horizontal and vertical angles, in radians, from the camera's axis to a viewport point.
Vector2 ViewportPointToAngle(const Camera& camera, Vector2 viewportCord);
/// The world point at `zDepth` along the camera's axis in the direction of a viewport point.
Vector3 ViewportToWorldPlanePoint(const Camera& camera, float zDepth, Vector2 viewportCord);
/// The same for a screen point, turned into a viewport point by the main camera.
Vector3 ScreenToWorldPlanePoint(const Camera& camera, float zDepth, Vector2 screenCoord);

/// atan(tan(`degrees`) × `proportion`), in degrees.
float AngleProportion(float degrees, float proportion);
/// How far in front of the camera a point is, along its axis.
float CameraToPointDepth(const Camera& camera, Vector3 point);

} // namespace Orvane::CameraExtensions
