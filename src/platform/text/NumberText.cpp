/*
 * Formats numbers by working on their decimal digits as text. Decompose takes the shortest digits
 * that identify the value, Round cuts them to the wanted decimals, and Format lays them out with
 * the signs and separators of CurrentNumberFormat. Rounding therefore sees the number as people
 * write it, not its binary expansion.
 */
#include "platform/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace Engine::Text {

namespace {

/// A number as decimal digits: the digit at index i is worth 10^(point - 1 - i).
struct Digits {
    bool isNegative = false;
    std::string digits;
    int point = 0;
};

template <class Number>
Digits Decompose(Number value)
{
    // The shortest digits that read back as the same number, in the form "d.ddde+XX".
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, std::size_t(result.ptr - buffer));

    Digits number;
    std::size_t at = 0;
    if (text[at] == '-') {
        number.isNegative = true;
        ++at;
    }
    const std::size_t exponentAt = text.find('e');
    for (; at < exponentAt; ++at) {
        if (text[at] != '.')
            number.digits += text[at];
    }
    int exponent = 0;
    const char* exponentText = text.data() + exponentAt + 1;
    // from_chars does not accept a leading plus.
    if (*exponentText == '+')
        ++exponentText;
    std::from_chars(exponentText, text.data() + text.size(), exponent);
    // 1234.5 reads "1.2345e+03" and gets point 4; 0.05 reads "5e-02" and gets point -1.
    number.point = exponent + 1;
    return number;
}

bool IsOdd(char digit)
{
    return (digit - '0') % 2 == 1;
}

// Keeps the digits down to the last wanted decimal. 2.675 to two decimals keeps three of "2675"
// and the dropped 5 is an exact tie, although the stored double is not exactly 2.675.
void Round(Digits& number, int decimals, Rounding rounding)
{
    const int keep = number.point + decimals;
    const int length = int(number.digits.size());
    if (keep >= length)
        return;
    // The first digit lies at least two places below the last kept one, so the value is under half
    // a unit and becomes zero.
    if (keep < 0) {
        number.digits.clear();
        return;
    }

    const char first = number.digits[std::size_t(keep)];
    const bool isPastHalf =
        std::any_of(number.digits.begin() + keep + 1, number.digits.end(), [](char digit) { return digit != '0'; });
    bool roundsUp = first > '5' || (first == '5' && isPastHalf);
    if (first == '5' && !isPastHalf) {
        // Otherwise a tie goes to the even neighbour. With nothing kept, the digit before counts
        // as 0, which is even: 0.5 becomes 0.
        roundsUp = rounding == Rounding::HalfAwayFromZero || (keep > 0 && IsOdd(number.digits[std::size_t(keep - 1)]));
    }

    number.digits.resize(std::size_t(keep));
    if (!roundsUp)
        return;
    int at = keep - 1;
    for (; at >= 0 && number.digits[std::size_t(at)] == '9'; --at)
        number.digits[std::size_t(at)] = '0';
    if (at >= 0) {
        ++number.digits[std::size_t(at)];
    } else {
        // The carry ran past the first digit: 9.99 to one decimal goes from "99" to "00" to "100",
        // and the point moves from 1 to 2.
        number.digits.insert(number.digits.begin(), '1');
        ++number.point;
    }
}

char DigitAt(const Digits& number, int index)
{
    // Positions outside the stored digits are zeros: 1200 is stored as "12" with point 4.
    return index >= 0 && index < int(number.digits.size()) ? number.digits[std::size_t(index)] : '0';
}

template <class Number>
std::string Format(Number value, NumberStyle style)
{
    const NumberFormat& format = CurrentNumberFormat();
    if (std::isnan(value))
        return format.notANumber;
    if (std::isinf(value))
        return value > 0 ? format.positiveInfinity : format.negativeInfinity;

    const int decimals = std::max(style.decimals, 0);
    Digits number = Decompose(value);
    Round(number, decimals, style.rounding);

    std::string whole;
    for (int i = 0; i < number.point; ++i) {
        if (style.groupThousands && i > 0 && (number.point - i) % 3 == 0)
            whole += format.groupSeparator;
        whole += DigitAt(number, i);
    }
    if (whole.empty())
        whole = "0";

    std::string fraction;
    for (int i = 0; i < decimals; ++i)
        fraction += DigitAt(number, number.point + i);

    // Tested after rounding, so -0.04 to one decimal gives "0.0" without a sign.
    const bool isZero = std::all_of(number.digits.begin(), number.digits.end(), [](char d) { return d == '0'; });
    std::string text = number.isNegative && !isZero ? format.negativeSign : std::string();
    text += whole;
    if (decimals > 0)
        text += format.decimalSeparator + fraction;
    return text;
}

} // namespace

const NumberFormat& CurrentNumberFormat()
{
    static const NumberFormat invariant{".", ",", "-", "NaN", "Infinity", "-Infinity"};
    return invariant;
}

std::string FormatNumber(double value, NumberStyle style)
{
    return Format(value, style);
}

// Not widened to double, which would turn the short digits of 0.1f into 0.10000000149 and so on.
std::string FormatNumber(float value, NumberStyle style)
{
    return Format(value, style);
}

} // namespace Engine::Text
