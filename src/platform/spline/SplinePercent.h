#pragma once

namespace Engine {

/// A percent along a track kept within 0 to 1; not-a-number counts as 0.
constexpr double ClampPercent(double percent)
{
    return percent > 0 ? (percent < 1 ? percent : 1) : 0;
}

} // namespace Engine
