#pragma once

/// Centring scroll views on elements in them.

#include "framework/Orvane.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Orvane::ScrollRectExtensions {

/// A distance in the view over the room the content has to move on the axis (0 across, 1 up); 0 when the content
/// is no larger than the view and cannot move.
float NormalizeScrollDistance(const Ui::ScrollRect& scrollRect, int axis, float distance);
/// The normalised position, each part clamped to 0 to 1, that brings the target's centre to the view's.
Vector2 GetScrollToCenter(Ui::ScrollRect& scrollRect, const Ui::RectTransform& target);
/// Scrolls there. An axis on which the content fits in the view stays as it is.
void ScrollToCenter(Ui::ScrollRect& scrollRect, const Ui::RectTransform& target);

} // namespace Orvane::ScrollRectExtensions
