#pragma once

namespace Engine {

/// Which way along a track: toward its end, where the percent grows, or toward its beginning.
enum class SplineDirection { Forward, Backward };

constexpr double SignOf(SplineDirection direction)
{
    return direction == SplineDirection::Forward ? 1.0 : -1.0;
}

constexpr SplineDirection Reversed(SplineDirection direction)
{
    return direction == SplineDirection::Forward ? SplineDirection::Backward : SplineDirection::Forward;
}

} // namespace Engine
