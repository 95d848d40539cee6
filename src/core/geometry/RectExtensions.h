#pragma once

/// Overlap of plain rectangles.

#include "framework/Orvane.h"

namespace Orvane::RectExtensions {

/// Each rectangle read as centred on its (x, y): they overlap or touch on both axes.
bool CollidesWith(const Rect& a, const Rect& b);

} // namespace Orvane::RectExtensions
