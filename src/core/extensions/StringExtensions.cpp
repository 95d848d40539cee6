/*
 * Builds rich-text tags around strings and does small text edits on UTF-8 bytes. The two
 * white-space functions share one helper that measures the blank at the front of a view, and they
 * consume the text from the left by that length. Title case and currency symbols are passed
 * straight to the platform's text functions.
 */
#include "core/extensions/StringExtensions.h"

#include "platform/Text.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>

namespace Orvane::StringExtensions {

namespace {

/// The length in bytes of the white space at the start of `text`, or 0: ASCII white space, the next-line control,
/// and the Unicode space separators.
std::size_t WhiteSpaceAt(std::string_view text)
{
    // The text must not be empty, because its first byte is read unchecked; both callers test for
    // that in their loop conditions.
    static constexpr std::string_view ascii = " \t\n\v\f\r";
    if (ascii.find(text[0]) != std::string_view::npos)
        return 1;

    // These take more than one byte each in UTF-8, so they are compared as prefixes and the caller
    // is told how many bytes to skip.
    static constexpr std::array<std::string_view, 20> unicode{
        "\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
        "\u2007", "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000", "\u180E",
    };
    for (const std::string_view space : unicode) {
        if (text.starts_with(space))
            return space.size();
    }
    return 0;
}

} // namespace

std::string ToBold(std::string_view str)
{
    return fmt::format("<b>{}</b>", str);
}

std::string ToItalic(std::string_view str)
{
    return fmt::format("<i>{}</i>", str);
}

std::string ToSize(std::string_view str, int size)
{
    return fmt::format("<size={}>{}</size>", size, str);
}

std::string ToColor(std::string_view str, Engine::Color color)
{
    const Engine::Color32 bytes = Engine::Color32::From(color);
    // Two padded digits per channel keep the code at eight digits: 255, 128, 0, 5 becomes
    // FF800005.
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", bytes.r, bytes.g, bytes.b, bytes.a, str);
}

std::string ToColor(std::string_view str, std::string_view clr)
{
    return fmt::format("<color={}>{}</color>", clr, str);
}

std::string RemoveFirstInstanceOfString(std::string_view value, std::string_view removeString)
{
    std::string result(value);
    // An empty removeString is found at position 0 and erases nothing, so the text comes back
    // unchanged.
    if (const auto at = result.find(removeString); at != std::string::npos)
        result.erase(at, removeString.size());
    return result;
}

std::string Truncate(std::string_view value, int maxLength)
{
    // Counted in characters, so that a cut never splits one of several bytes.
    std::size_t end = 0;
    for (int kept = 0; end < value.size() && kept < maxLength; ++kept) {
        ++end;
        // Bytes of the form 10xxxxxx continue a UTF-8 character and stay with its first byte.
        // Cutting "héllo" to 2 keeps three bytes, "hé".
        while (end < value.size() && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80)
            ++end;
    }
    return std::string(value.substr(0, end));
}

std::string RemoveAllWhiteSpaces(std::string_view str)
{
    std::string result;
    while (!str.empty()) {
        if (const std::size_t space = WhiteSpaceAt(str); space > 0) {
            str.remove_prefix(space);
        } else {
            // Copying a single byte is enough even inside a longer character: its continuation
            // bytes match neither the ASCII blanks nor the first byte of a Unicode one, so they
            // are copied in the following rounds.
            result += str[0];
            str.remove_prefix(1);
        }
    }
    return result;
}

bool IsNullOrWhiteSpace(std::string_view str)
{
    while (!str.empty()) {
        const std::size_t space = WhiteSpaceAt(str);
        // The first character that is not blank settles the answer; an empty text never enters the
        // loop and counts as blank.
        if (space == 0)
            return false;
        str.remove_prefix(space);
    }
    return true;
}

std::string EscapeURL(std::string_view url)
{
    std::string escaped = Engine::Text::EscapeUrl(url);
    std::string result;
    for (const char c : escaped) {
        // The replacement runs over the escaped text, so it affects each plus sign that the
        // escaping has left there.
        if (c == '+')
            result += "%20";
        else
            result += c;
    }
    return result;
}

std::string ToTitleCase(std::string_view value)
{
    return Engine::Text::ToTitleCase(value);
}

std::string ToCurrencySymbol(std::string_view isoCode)
{
    return Engine::Text::CurrencySymbol(isoCode);
}

} // namespace Orvane::StringExtensions
