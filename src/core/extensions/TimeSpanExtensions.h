#pragma once

/// Durations as short texts. Whole days are the total length cut to whole days; hours, minutes and seconds are the
/// duration's own parts (0 to 23 and 0 to 59), negative for a negative duration.

#include <chrono>
#include <string>

namespace Orvane::TimeSpanExtensions {

/// The two largest parts: "1d 5hr", "2hr 3min", "4min 5sec", "45sec"; short: "1d 5h", "2h 3m", "4m 5s", "45s".
std::string TimeFormat(std::chrono::nanoseconds span, bool isShort = false);

/// The largest part alone: "1 day" up to 1.1 days, else "3 days"; "1 hour", "2 hours"; "1 minute"; "5 seconds".
std::string TimeFormatSingleElement(std::chrono::nanoseconds span);

/// Whole minutes and the seconds part, unpadded: "1:30", "1:5".
std::string ShortTimeFormatColon(std::chrono::nanoseconds span);

/// The first part above 0 with its letter: "2d", "3h", "4m", "5s"; "0" when none is.
std::string TimeFormatSingleElementShort(std::chrono::nanoseconds span);

} // namespace Orvane::TimeSpanExtensions
