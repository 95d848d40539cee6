#include "core/extensions/DateTimeExtensions.h"

#include "platform/Time.h"

namespace Orvane::DateTimeExtensions {

std::chrono::nanoseconds TimeRemaining(std::chrono::system_clock::time_point utcTimestamp)
{
    // The game's clock is the start time plus the unscaled time since, so a run repeats exactly.
    const auto now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(Engine::Time::UnixNow()));
    return now - std::chrono::duration_cast<std::chrono::nanoseconds>(utcTimestamp.time_since_epoch());
}

} // namespace Orvane::DateTimeExtensions
