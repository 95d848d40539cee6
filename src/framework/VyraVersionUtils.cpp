/*
 * Turns version texts into lists of whole numbers and compares them piece by piece.
 * CompareVersions splits both texts at the points, reads each piece with ReadWholeNumber and lets
 * the first difference decide. The reader accepts many spellings of a number, and a piece it
 * cannot read counts as 0, so a malformed version still gives an answer instead of an error. All
 * functions are free of shared state.
 */
#include "framework/VyraVersionUtils.h"

#include <cctype>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace Orvane::Framework::VyraVersionUtils {

namespace {

constexpr std::string_view Internal = "_internal";
/// The invariant culture's currency sign.
constexpr std::string_view CurrencySign = "\u00A4";
constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

std::string_view Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    // A text of nothing but white space has no first character to keep; without this return,
    // substr would be given npos as its start and throw.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

// Changes the caller's view only on a match. The trim afterwards is what allows a gap between a
// sign and its digits, as in "- 5".
bool TakePrefix(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text = Trim(text.substr(prefix.size()));
    return true;
}

bool TakeSuffix(std::string_view& text, std::string_view suffix)
{
    if (!text.ends_with(suffix))
        return false;
    text = Trim(text.substr(0, text.size() - suffix.size()));
    return true;
}

/// Leading and trailing white space, one sign before or after, parentheses for a negative value, a currency sign,
/// group separators and an exponent, as long as the value is whole and fits. A piece never holds a point.
std::optional<int> ReadWholeNumber(std::string_view text)
{
    text = Trim(text);
    bool isNegative = false;
    // "(12)" is read as -12. The size test also keeps front and back from being called on an empty
    // view.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        isNegative = true;
        text = Trim(text.substr(1, text.size() - 2));
    }
    // The || stops at the first match, so at most one currency sign goes per line. The line is
    // repeated after the sign step because the currency sign may stand outside or inside the plus
    // or minus.
    TakePrefix(text, CurrencySign) || TakeSuffix(text, CurrencySign);
    // Parentheses already make the value negative, so no further sign is taken: "(-5)" keeps its
    // minus, finds no digit and gives no number.
    if (!isNegative) {
        if (TakePrefix(text, "-") || TakeSuffix(text, "-"))
            isNegative = true;
        else if (!TakePrefix(text, "+"))
            TakeSuffix(text, "+");
    }
    TakePrefix(text, CurrencySign) || TakeSuffix(text, CurrencySign);

    // Digits, with group separators after the first, then an optional exponent.
    std::string digits;
    std::size_t at = 0;
    // "1,234" yields the digits 1234, while ",5" yields none. The cast is needed because isdigit
    // is undefined for negative char values.
    for (; at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) || (text[at] == ',' && at > 0));
         ++at) {
        if (text[at] != ',')
            digits.push_back(text[at]);
    }
    if (digits.empty())
        return std::nullopt;
    std::int64_t exponent = 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        const bool isNegativeExponent = at < text.size() && text[at] == '-';
        if (at < text.size() && (text[at] == '-' || text[at] == '+'))
            ++at;
        const std::size_t exponentStart = at;
        // The cap at 1000 keeps a long exponent from overflowing. It loses nothing for positive
        // ones, since more than 10 digits are refused further down.
        for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
            exponent = std::min<std::int64_t>(exponent * 10 + (text[at] - '0'), 1000);
        // An "e" must be followed by at least one digit, so "5e" and "5e-" give no number.
        if (at == exponentStart)
            return std::nullopt;
        if (isNegativeExponent)
            exponent = -exponent;
    }
    // Leftover characters void the whole piece: "5b" gives no number, not 5.
    if (at != text.size())
        return std::nullopt;

    // Trailing zeros may pay for a negative power of ten; other digits may not.
    while (exponent < 0 && !digits.empty() && digits.back() == '0') {
        // For "1200e-2" two zeros are dropped and the exponent rises to 0, leaving 12. For "12e-1"
        // there is no zero to drop, so the exponent stays negative and the piece is refused below.
        digits.pop_back();
        ++exponent;
    }
    // Zero is answered before the exponent is judged, since it stays 0 under any power of ten. The
    // list may also be empty here, after "0e-3" for example.
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos)
        return 0;
    if (exponent < 0)
        return std::nullopt;
    digits = digits.substr(firstNonZero);
    // An int has at most 10 digits, and any 10 digits fit the 64-bit value. "3e9" passes with 1 +
    // 9 = 10 and is refused by the range test, as 3000000000 is above the int maximum.
    if (std::int64_t(digits.size()) + exponent > 10)
        return std::nullopt;
    std::int64_t value = 0;
    for (const char digit : digits)
        value = value * 10 + (digit - '0');
    for (std::int64_t i = 0; i < exponent; ++i)
        value *= 10;
    // Negated while still 64 bits wide, so that -2147483648, whose positive form does not fit an
    // int, is accepted.
    if (isNegative)
        value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

} // namespace

std::vector<int> VersionStringToInts(std::string_view version)
{
    std::string text(version);
    // After an erase the rest of the text has moved down to this position, so the search resumes
    // at the same place, not beyond it.
    for (std::size_t at = text.find(Internal); at != std::string::npos; at = text.find(Internal, at))
        text.erase(at, Internal.size());

    std::vector<int> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('.', start);
        // For the last piece end is npos, and substr cuts the oversized length to what is left.
        const std::string_view piece = std::string_view(text).substr(start, end - start);
        // An unreadable piece keeps its place as 0, so "1.b.3" becomes 1, 0, 3. An empty text
        // gives a single 0, so the list is not empty.
        pieces.push_back(ReadWholeNumber(piece).value_or(0));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return pieces;
}

int VersionPiece(const std::vector<int>& pieces, std::size_t index)
{
    // Pieces past the end count as 0, which makes "1.2" and "1.2.0" equal.
    return index < pieces.size() ? pieces[index] : 0;
}

int CompareVersions(std::string_view a, std::string_view b)
{
    // An empty version is taken as equal to whatever it is compared with, so a result of 0 does
    // not prove that the two texts match.
    if (a.empty() || b.empty())
        return 0;
    const std::vector<int> first = VersionStringToInts(a);
    const std::vector<int> second = VersionStringToInts(b);
    for (std::size_t i = 0; i < std::max(first.size(), second.size()); ++i) {
        const int x = VersionPiece(first, i);
        const int y = VersionPiece(second, i);
        // The first difference decides: "1.2.10" against "1.2.9" compares 10 with 9 and gives 1,
        // where comparing the texts would put "1.2.10" first.
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

// Compares the texts as they stand, so "1.0" and "1" differ here although CompareVersions gives 0
// for them.
bool IsEqualVersion(std::string_view a, std::string_view b)
{
    return a == b;
}

} // namespace Orvane::Framework::VyraVersionUtils
