#pragma once

/// Bounds of interface rectangles in other spaces, and their visibility from a camera.

#include "framework/Orvane.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace Orvane::RectTransformExtensions {

/// The box in `target`'s local space around `source`'s four world corners; empty at the origin without a source.
Bounds TransformBoundsTo(const Ui::RectTransform* source, const Transform& target);
/// At the transform's world (x, y), with the rectangle's width and height.
Rect SimpleRect(const Ui::RectTransform& rect);

/// How many of the four world corners the camera shows on the screen. A null camera is an overlay's.
int CountCornersVisibleFrom(const Ui::RectTransform& rect, const Camera* camera);
bool IsFullyVisibleFrom(const Ui::RectTransform& rect, const Camera* camera);
bool IsVisibleFrom(const Ui::RectTransform& rect, const Camera* camera);

} // namespace Orvane::RectTransformExtensions
