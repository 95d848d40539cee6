/*
 * Compares centre distances with half the summed sizes: widths 4 and 2 touch at 3 apart.
 */
#include "core/geometry/RectExtensions.h"

#include <cmath>

namespace Orvane::RectExtensions {

bool CollidesWith(const Rect& a, const Rect& b)
{
    return std::abs(a.x - b.x) <= (a.width + b.width) / 2 && std::abs(a.y - b.y) <= (a.height + b.height) / 2;
}

} // namespace Orvane::RectExtensions
