/*
 * Writes durations as short texts by splitting them once into calendar-like parts and then
 * choosing the largest part that counts. The formatters test days, hours, minutes and seconds in
 * that order, so each branch may rely on the larger parts having failed their test.
 */
#include "core/extensions/TimeSpanExtensions.h"

#include <fmt/format.h>

#include <cstdint>

namespace Orvane::TimeSpanExtensions {

namespace {

using namespace std::chrono;

// Days are held twice: with their fraction for threshold tests, and cut to whole days for display.
struct Parts {
    double totalDays;
    std::int64_t days;
    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;
};

// Each unit is counted over the whole span and then reduced by the next larger one. For 93784
// seconds that is 1 day, 26 % 24 = 2 hours, 1563 % 60 = 3 minutes and 4 seconds.
Parts Split(nanoseconds span)
{
    // Integer division and remainder cut toward zero, so a negative duration has negative parts.
    return {
        duration<double, days::period>(span).count(), duration_cast<days>(span).count(),
        duration_cast<hours>(span).count() % 24,      duration_cast<minutes>(span).count() % 60,
        duration_cast<seconds>(span).count() % 60,
    };
}

} // namespace

std::string TimeFormat(nanoseconds span, bool isShort)
{
    const Parts parts = Split(span);
    // The format is chosen at run time, hence fmt::runtime, which gives up the compile-time check:
    // both variants must take the same arguments.
    if (parts.totalDays >= 1)
        return fmt::format(fmt::runtime(isShort ? "{}d {}h" : "{}d {}hr"), parts.days, parts.hours);
    if (parts.hours > 0)
        return fmt::format(fmt::runtime(isShort ? "{}h {}m" : "{}hr {}min"), parts.hours, parts.minutes);
    if (parts.minutes > 0)
        return fmt::format(fmt::runtime(isShort ? "{}m {}s" : "{}min {}sec"), parts.minutes, parts.seconds);
    return fmt::format(fmt::runtime(isShort ? "{}s" : "{}sec"), parts.seconds);
}

std::string TimeFormatSingleElement(nanoseconds span)
{
    const Parts parts = Split(span);
    if (parts.totalDays >= 1)
        return fmt::format(fmt::runtime(parts.totalDays <= double(1.1f) ? "{} day" : "{} days"), parts.days);
    if (parts.hours > 0)
        return fmt::format(fmt::runtime(parts.hours == 1 ? "{} hour" : "{} hours"), parts.hours);
    if (parts.minutes > 0)
        return fmt::format(fmt::runtime(parts.minutes == 1 ? "{} minute" : "{} minutes"), parts.minutes);
    return fmt::format("{} seconds", parts.seconds);
}

std::string ShortTimeFormatColon(nanoseconds span)
{
    // Minutes come from the whole span, not from the parts, so hours are folded in: 3690 seconds
    // gives "61:30".
    return fmt::format("{}:{}", duration_cast<minutes>(span).count(), Split(span).seconds);
}

std::string TimeFormatSingleElementShort(nanoseconds span)
{
    const Parts parts = Split(span);
    if (parts.days > 0)
        return fmt::format("{}d", parts.days);
    if (parts.hours > 0)
        return fmt::format("{}h", parts.hours);
    if (parts.minutes > 0)
        return fmt::format("{}m", parts.minutes);
    if (parts.seconds > 0)
        return fmt::format("{}s", parts.seconds);
    // Also reached by a positive span under one second, since 999 milliseconds are cut to 0
    // seconds.
    return "0";
}

} // namespace Orvane::TimeSpanExtensions
