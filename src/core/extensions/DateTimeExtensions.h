#pragma once

/// Arithmetic on points in time.

#include <chrono>

namespace Orvane::DateTimeExtensions {

/// How long ago `utcTimestamp` was by the game's clock: positive for a time in the past.
std::chrono::nanoseconds TimeRemaining(std::chrono::system_clock::time_point utcTimestamp);

} // namespace Orvane::DateTimeExtensions
