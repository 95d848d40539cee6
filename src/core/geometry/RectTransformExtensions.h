#pragma once

/// Bounds of interface rectangles in other spaces, their visibility from a camera, and centring scroll views on them.

#include "framework/Orvane.h"
#include "platform/scene/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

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

namespace Orvane::ScrollRectExtensions {

/// A distance in the view over the room the content has to move on the axis (0 across, 1 up); 0 when the content
/// is no larger than the view and cannot move.
float NormalizeScrollDistance(const Ui::ScrollRect& scrollRect, int axis, float distance);
/// The normalised position, each part clamped to 0 to 1, that brings the target's centre to the view's.
Vector2 GetScrollToCenter(Ui::ScrollRect& scrollRect, const Ui::RectTransform& target);
/// Scrolls there. An axis on which the content fits in the view stays as it is.
void ScrollToCenter(Ui::ScrollRect& scrollRect, const Ui::RectTransform& target);

} // namespace Orvane::ScrollRectExtensions
