#pragma once

/// Between screen points and interface rectangles. A null camera means an overlay canvas, whose world units are
/// screen pixels.

#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

#include <optional>

namespace Engine::Ui::RectTransformUtility {

/// Where the screen point meets the rectangle's plane, in world units; nothing when the plane is edge on or behind.
std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                          const Camera* camera);
/// The same in the rectangle's local units.
std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                          const Camera* camera);

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);

} // namespace Engine::Ui::RectTransformUtility
