/*
 * Turns doubles into short display texts, and adds a whole-number power and a clamp.
 */
#include "core/extensions/DoubleExtensions.h"

#include "core/extensions/ExtensionHelpers.h"
#include "platform/Text.h"

#include <cmath>

namespace Orvane::DoubleExtensions {

namespace {

std::string Trimmed(const std::string& text, char c)
{
    const auto first = text.find_first_not_of(c);
    // An empty text, or one made of `c` alone, has nothing left to keep.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(c) - first + 1);
}

} // namespace

std::string AbbrivateNum(double num)
{
    // Written as a negation so that not-a-number lands here too, as do negative numbers of any
    // size.
    if (!(num >= 1000) || std::isinf(num))
        return Engine::Text::FormatNumber(num, {.groupThousands = true});

    // The logarithm and the power are those of doubles, so the cut falls where the digits say: 999999 gives "1000k".
    const int exponent = int(std::log(num) / 6.907755278982137);
    // 1500 has exponent 1 and mantissa 1.5.
    const double mantissa = num / std::pow(1000.0, exponent);
    // Four characters are kept, the point among them: 123.456 becomes "123.46", then "123.", and
    // Trimmed drops the point that is left at the end.
    const std::string text = Engine::Text::FormatNumber(mantissa, {.decimals = 2}).substr(0, 4);
    // The exponent is at least 1 here, and 1 takes entry 0, "k".
    return Trimmed(text, '.') + std::string(ExtensionHelpers::CURRENCY_ABBREVATIONS[std::size_t(exponent - 1)]);
}

std::string ToIntString(double num)
{
    return Engine::Text::FormatNumber(num);
}

double Pow(double val, int pow)
{
    double product = 1;
    for (int i = 0; i < pow; ++i)
        product *= val;
    return product;
}

double Clamp(double val, double min, double max)
{
    // Not-a-number fails both comparisons and comes back unchanged.
    if (val < min)
        return min;
    if (val > max)
        return max;
    return val;
}

} // namespace Orvane::DoubleExtensions
