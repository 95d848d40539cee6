#pragma once

/// World positions as points of a canvas, measured from its centre in canvas units: the canvas half of the component
/// helpers.

#include "framework/Orvane.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace Orvane::ComponentExtensions {

/// Through `camera`, or the main camera when none is given; nothing when there is neither.
Vector2 WorldToCanvas(const Ui::Canvas& canvas, Vector3 worldPosition, const Camera* camera = nullptr);
Vector2 WorldToRootCanvas(Ui::Canvas& canvas, Vector3 worldPosition, const Camera* camera = nullptr);

} // namespace Orvane::ComponentExtensions
