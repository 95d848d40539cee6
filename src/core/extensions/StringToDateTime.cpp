/*
 * Parses a date with an optional time into a system clock point, falling back to the caller's
 * default on any failure. One Reader moves a cursor through the trimmed text, and the helpers for
 * time and offset continue from where the previous step stopped. Each step reports failure as an
 * empty optional, which Parse passes up at once. The order of the calls is therefore the grammar
 * itself, and the text must be used up at the end.
 */
#include "core/extensions/StringExtensions.h"

#include <optional>

namespace Orvane::StringExtensions {

namespace {

using namespace std::chrono;

// A forward-only cursor over a view; it owns no text, so the viewed characters must outlive it.
// The position never passes the end, because it moves only after Peek has matched a character.
class Reader {
public:
    explicit Reader(std::string_view text) : _text(text)
    {
        while (!_text.empty() && _text.front() == ' ')
            _text.remove_prefix(1);
        while (!_text.empty() && _text.back() == ' ')
            _text.remove_suffix(1);
    }

    bool IsAtEnd() const { return _at == _text.size(); }
    // The null character at the end matches no digit or separator, so callers need no bounds check
    // of their own.
    char Peek() const { return IsAtEnd() ? '\0' : _text[_at]; }

    // A mismatch leaves the cursor in place, which lets callers try one separator after another.
    bool Take(char c)
    {
        if (Peek() != c)
            return false;
        ++_at;
        return true;
    }

    /// A number of `fewest` to `most` digits.
    std::optional<int> Number(int fewest, int most)
    {
        // Reading stops after `most` digits and leaves the rest for the next step, which then
        // fails on them. Digits already read are not given back when there are too few, so a
        // failed number ends the parse.
        int value = 0;
        int count = 0;
        for (; count < most && Peek() >= '0' && Peek() <= '9'; ++count)
            value = value * 10 + (_text[_at++] - '0');
        if (count < fewest)
            return std::nullopt;
        return value;
    }

    /// The digits of a fraction of a second, as nanoseconds.
    nanoseconds Fraction()
    {
        std::int64_t value = 0;
        std::int64_t scale = 1'000'000'000;
        for (; Peek() >= '0' && Peek() <= '9'; ++_at) {
            // Each digit is worth a tenth of the one before: ".25" adds 200,000,000 and
            // 50,000,000. After nine digits the scale is 1, and further digits are consumed but
            // ignored, so they don't count as trailing text.
            if (scale > 1) {
                scale /= 10;
                value += (_text[_at] - '0') * scale;
            }
        }
        return nanoseconds(value);
    }

private:
    std::string_view _text;
    std::size_t _at = 0;
};

std::optional<sys_days> Day(int yearNumber, int monthNumber, int dayNumber)
{
    const year_month_day date{year(yearNumber), month(unsigned(monthNumber)), day(unsigned(dayNumber))};
    // The calendar check rejects month 13 or 30 February, which the digit counts alone let
    // through.
    if (!date.ok())
        return std::nullopt;
    return sys_days(date);
}

/// "HH:mm", "HH:mm:ss" or "HH:mm:ss.fff".
std::optional<nanoseconds> TimeOfDay(Reader& reader)
{
    const auto hour = reader.Number(1, 2);
    if (!hour || *hour > 23 || !reader.Take(':'))
        return std::nullopt;
    const auto minute = reader.Number(2, 2);
    if (!minute || *minute > 59)
        return std::nullopt;
    nanoseconds time = hours(*hour) + minutes(*minute);
    if (reader.Take(':')) {
        const auto second = reader.Number(2, 2);
        if (!second || *second > 59)
            return std::nullopt;
        time += seconds(*second);
        if (reader.Take('.'))
            time += reader.Fraction();
    }
    return time;
}

/// "Z", "+hh:mm" or "-hh:mm": what to add to reach UTC.
std::optional<nanoseconds> Offset(Reader& reader)
{
    if (reader.Take('Z'))
        return nanoseconds(0);
    const bool isAhead = reader.Take('+');
    if (!isAhead && !reader.Take('-'))
        return nanoseconds(0);
    const auto hour = reader.Number(2, 2);
    if (!hour || *hour > 14 || !reader.Take(':'))
        return std::nullopt;
    const auto minute = reader.Number(2, 2);
    if (!minute || *minute > 59)
        return std::nullopt;
    const nanoseconds offset = hours(*hour) + minutes(*minute);
    // A zone ahead of UTC has its offset subtracted: 18:30+02:00 is 16:30 UTC, so the result is
    // minus two hours.
    return isAhead ? -offset : offset;
}

std::optional<system_clock::time_point> Parse(std::string_view text)
{
    Reader reader(text);
    std::optional<sys_days> date;
    bool isIso = false;
    // This number is either a year or a month; its size and the separator after it decide which.
    const auto first = reader.Number(1, 4);
    if (!first)
        return std::nullopt;
    if (*first >= 1000 && (reader.Take('-') || reader.Take('/'))) {
        isIso = true;
        const auto month = reader.Number(1, 2);
        if (!month || !(reader.Take('-') || reader.Take('/')))
            return std::nullopt;
        const auto day = reader.Number(1, 2);
        if (!day)
            return std::nullopt;
        date = Day(*first, *month, *day);
    } else if (reader.Take('/')) {
        const auto day = reader.Number(1, 2);
        if (!day || !reader.Take('/'))
            return std::nullopt;
        const auto year = reader.Number(4, 4);
        if (!year)
            return std::nullopt;
        // Here the month comes first, so "31/05/2024" fails in Day as month 31.
        date = Day(*year, *first, *day);
    }
    // Empty both when no known separator followed the first number and when the calendar check
    // failed.
    if (!date)
        return std::nullopt;

    system_clock::time_point point = *date;
    // Trailing blanks were trimmed, so a blank here must be followed by a time. The "T" and the
    // offset belong to the year-first form only.
    if (reader.Take(' ') || (isIso && reader.Take('T'))) {
        const auto time = TimeOfDay(reader);
        if (!time)
            return std::nullopt;
        // The clock's tick may be coarser than a nanosecond, and such a conversion has to be
        // explicit.
        point += duration_cast<system_clock::duration>(*time);
        if (isIso) {
            const auto offset = Offset(reader);
            if (!offset)
                return std::nullopt;
            point += duration_cast<system_clock::duration>(*offset);
        }
    }
    // Leftover text rejects the whole value, as in "2024-05-31x" or a month-first time ending in
    // "Z".
    if (!reader.IsAtEnd())
        return std::nullopt;
    return point;
}

} // namespace

system_clock::time_point StringToDateTime(std::string_view value, system_clock::time_point defaultValue)
{
    // The current culture is the invariant one, so one reading serves for both.
    return Parse(value).value_or(defaultValue);
}

} // namespace Orvane::StringExtensions
