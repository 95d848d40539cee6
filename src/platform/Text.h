#pragma once

/// Numbers and words as the player reads them, by the rules of the current culture.

#include <string>
#include <string_view>

namespace Engine::Text {

/// How a culture writes numbers.
struct NumberFormat {
    std::string decimalSeparator;
    std::string groupSeparator;
    std::string negativeSign;
    std::string notANumber;
    std::string positiveInfinity;
    std::string negativeInfinity;
};

/// Both hosts use the invariant culture: "1,234.5", "NaN", "Infinity".
const NumberFormat& CurrentNumberFormat();

enum class Rounding { HalfAwayFromZero, HalfToEven };

struct NumberStyle {
    int decimals = 0;
    bool groupThousands = false;
    Rounding rounding = Rounding::HalfAwayFromZero;
};

/// Rounds on the shortest decimal digits that read back as the same number, so 1.005 gives "1.01" at two decimals
/// where `printf` gives "1.00". A result of zero has no sign.
std::string FormatNumber(double value, NumberStyle style = {});
std::string FormatNumber(float value, NumberStyle style = {});

/// Each word with a capital first letter and the rest in small letters.
std::string ToTitleCase(std::string_view text);

/// The symbol of a currency ("USD" gives "$") as the first region that pays in it writes it; the code itself when
/// no region does. The code's case does not matter.
std::string CurrencySymbol(std::string_view isoCode);

/// The value of a hexadecimal digit of either case; -1 for any other character.
constexpr int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/// Escapes a text for an address: letters, digits and "-_.~" stay, a blank becomes "+", every other byte "%XX".
std::string EscapeUrl(std::string_view text);

} // namespace Engine::Text
