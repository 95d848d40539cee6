/*
 * Turns whole numbers into abbreviated or ordinal texts, does integer powers that stop at the int
 * limits, and unpacks colour codes. Large unsigned values go through the double version of the
 * abbreviation, while ints have their own calculation here.
 */
#include "core/extensions/IntegerExtensions.h"

#include "core/extensions/DoubleExtensions.h"
#include "core/extensions/ExtensionHelpers.h"
#include "platform/Text.h"
#include "platform/math/Scalar.h"

#include <fmt/format.h>

#include <cmath>

namespace Orvane::IntegerExtensions {

std::string AbbrivateNum(std::uint64_t num)
{
    if (num < 1000)
        return fmt::format("{}", num);
    return DoubleExtensions::AbbrivateNum(double(num));
}

std::string AbbrivateNum(int num)
{
    // This exit also guards the code below: zero and negatives never reach the logarithm, and the
    // exponent is at least 1, so the suffix index starts at 0.
    if (num < 1000)
        return fmt::format("{}", num);

    // In single precision throughout, and without the cut of the other overloads: 999999 gives "1000.00k".
    const float value = float(num);
    // Logarithm to base 1000, cut to a whole number: 12345 gives about 1.36, hence 1. The
    // logarithm must be narrowed to float before dividing; for 1000 both operands are then the
    // same float and the quotient is exactly 1, not slightly less.
    const int exponent = int(float(std::log(double(value))) / 6.9077554f);
    float power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 1000.f;
    return Engine::Text::FormatNumber(value / power, {.decimals = 2}) +
           std::string(ExtensionHelpers::CURRENCY_ABBREVATIONS[std::size_t(exponent - 1)]);
}

std::string GetOrderText(int index)
{
    // The teens are settled before the last digit is looked at: 112 leaves 12 and gives "112th",
    // not "112nd".
    if (const int hundreds = index % 100; hundreds >= 11 && hundreds <= 19)
        return fmt::format("{}th", index);
    switch (index % 10) {
    case 1: return fmt::format("{}st", index);
    case 2: return fmt::format("{}nd", index);
    case 3: return fmt::format("{}rd", index);
    default: return fmt::format("{}th", index);
    }
}

bool Between(int x, int min, int max, bool inclusive)
{
    return inclusive ? min <= x && x <= max : min < x && x < max;
}

int Pow(int val, int pow)
{
    // Powers of -1 only alternate in sign, so none of the loop's early exits would ever stop a
    // large exponent.
    if (val == -1)
        return pow > 0 && pow % 2 == 1 ? -1 : 1;
    std::int64_t product = 1;
    for (int i = 0; i < pow; ++i) {
        // Both factors fit in an int, so their 64-bit product cannot overflow before it is
        // clamped.
        product = Engine::Saturate<int>(product * val);
        if (product == 0 || val == 1)
            break;
        // Past a limit only the sign can change, at each further factor of a negative base.
        if (product == INT32_MAX || product == INT32_MIN) {
            // For -10 to the power 11, the tenth factor reaches the upper limit with one factor
            // left, so the result turns to the lower limit.
            const bool turns = val < 0 && (pow - i - 1) % 2 == 1;
            return turns ? (product == INT32_MAX ? INT32_MIN : INT32_MAX) : int(product);
        }
    }
    return int(product);
}

std::vector<int> AddRange(const std::vector<int>& a, const std::vector<int>& b)
{
    std::vector<int> joined = a;
    joined.insert(joined.end(), b.begin(), b.end());
    return joined;
}

Engine::Color ToColor(std::uint32_t colorCode)
{
    // Each narrowing keeps the lowest eight bits after the shift: 0xFF8000CC gives 255, 128, 0 and
    // 204.
    return Engine::Color32{std::uint8_t(colorCode >> 24), std::uint8_t(colorCode >> 16), std::uint8_t(colorCode >> 8),
                           std::uint8_t(colorCode)};
}

Engine::Color ToColor(int colorCode)
{
    return ToColor(std::uint32_t(colorCode));
}

} // namespace Orvane::IntegerExtensions
