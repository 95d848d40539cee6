/*
 * Turns UTF-8 text into a flat list of styled characters, reading the simple tags as it goes. One
 * loop looks at each position: a tag that is understood changes the current style and adds no
 * character of its own, except a line break, while anything else is decoded as one character and
 * stamped with the style in force. Colours, sizes and links are kept on stacks, so a closing tag
 * brings back the outer value, and bold and italic are depth counts. Sizes and colours have
 * parsers that return nothing for bad input, which leaves the tag in the text.
 */
#include "platform/ui/Markup.h"

#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace Engine::Ui {

namespace {

/// Decodes one character and moves past it.
char32_t Decode(std::string_view text, std::size_t& at)
{
    constexpr char32_t Replacement = 0xFFFD;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    // The lead byte's high bits give the length and its low bits start the code. For E2 82 AC the
    // code goes 0x2, 0x82, 0x20AC.
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
    } else {
        ++at;
        return Replacement;
    }
    if (at + std::size_t(length) > text.size()) {
        ++at;
        return Replacement;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + std::size_t(i));
        if ((next & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so the byte that broke the sequence is read afresh:
            // C3 41 gives U+FFFD and then 'A'.
            ++at;
            return Replacement;
        }
        code = code << 6 | (next & 0x3F);
    }
    static constexpr std::array<char32_t, 5> Smallest{0, 0, 0x80, 0x800, 0x10000};
    at += std::size_t(length);
    // Indexed by length, the table rejects codes written with more bytes than they need, such as
    // C0 80 for 0. Surrogates and codes past 0x10FFFF fail too, and the whole sequence becomes one
    // replacement.
    if (code < Smallest[std::size_t(length)] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return Replacement;
    return code;
}

std::string_view Unquoted(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<float> Number(std::string_view text)
{
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text, so "12abc" is refused, as are infinity and NaN, which
    // from_chars can read.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

constexpr float LargestSize = 100000;

// Percent and em scale by the text's own size, while a sign makes the value a change to the size
// in force. With base 36 and current 20, "150%" gives 54 and "+50%" gives 20 + 18 = 38.
std::optional<float> SizeOf(std::string_view value, float base, float current)
{
    value = Unquoted(value);
    if (value.empty())
        return std::nullopt;
    float scale = 1;
    if (value.back() == '%') {
        value.remove_suffix(1);
        scale = base / 100;
    } else if (value.size() > 2 && value.substr(value.size() - 2) == "em") {
        value.remove_suffix(2);
        scale = base;
    } else if (value.size() > 2 && value.substr(value.size() - 2) == "px") {
        value.remove_suffix(2);
    }
    if (value.empty())
        return std::nullopt;
    const bool isChange = value.front() == '+' || value.front() == '-';
    // from_chars doesn't accept a leading plus. A minus stays, as it makes the number negative and
    // the sum below subtracts.
    if (value.front() == '+')
        value.remove_prefix(1);
    const std::optional<float> number = Number(value);
    if (!number)
        return std::nullopt;
    const float size = isChange ? current + *number * scale : *number * scale;
    // Past the largest size, the positions of a line's characters would overflow.
    return std::clamp(size, 0.f, LargestSize);
}

} // namespace

std::optional<Color> ParseMarkupColor(std::string_view text)
{
    text = Unquoted(text);
    if (!text.empty() && text.front() == '#') {
        const std::string_view digits = text.substr(1);
        std::array<int, 8> values{};
        // Stops at eight digits to stay inside the array; longer input is then refused by the
        // switch on its full length.
        for (std::size_t i = 0; i < digits.size() && i < values.size(); ++i) {
            values[i] = Engine::Text::HexDigit(digits[i]);
            if (values[i] < 0)
                return std::nullopt;
        }
        const auto pair = [&](std::size_t i) { return float(values[i] * 16 + values[i + 1]) / 255; };
        // Repeats the digit, as 17 times it does: A is 10 * 17 = 170, the same as AA.
        const auto single = [&](std::size_t i) { return float(values[i] * 17) / 255; };
        switch (digits.size()) {
        case 3: return Color{single(0), single(1), single(2), 1};
        case 4: return Color{single(0), single(1), single(2), single(3)};
        case 6: return Color{pair(0), pair(2), pair(4), 1};
        case 8: return Color{pair(0), pair(2), pair(4), pair(6)};
        default: return std::nullopt;
        }
    }
    static constexpr std::array<std::pair<std::string_view, std::uint32_t>, 8> Names{{{"black", 0x000000},
                                                                                      {"blue", 0x0000FF},
                                                                                      {"green", 0x00FF00},
                                                                                      {"orange", 0xFF8000},
                                                                                      {"purple", 0xA020F0},
                                                                                      {"red", 0xFF0000},
                                                                                      {"white", 0xFFFFFF},
                                                                                      {"yellow", 0xFFFF00}}};
    // Names must match exactly, in lower case.
    for (const auto& [name, code] : Names) {
        if (name == text)
            return Color::Rgb(code);
    }
    return std::nullopt;
}

Markup ParseMarkup(std::string_view text, float size, bool richText)
{
    Markup markup;
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::vector<int> links;
    int bold = 0;
    int italic = 0;

    const auto add = [&](char32_t code) {
        StyledCharacter character;
        character.code = code;
        if (!colors.empty())
            character.color = colors.back();
        // The innermost open tag wins, and with none open the text's own size applies.
        character.size = sizes.empty() ? size : sizes.back();
        character.bold = bold > 0;
        character.italic = italic > 0;
        character.link = links.empty() ? -1 : links.back();
        markup.characters.push_back(character);
    };

    // Whether a tag was understood and applied.
    const auto apply = [&](std::string_view tag) {
        const std::size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? "" : tag.substr(equals + 1);
        const bool hasValue = equals != std::string_view::npos;
        if (tag == "b" || tag == "i") {
            ++(tag == "b" ? bold : italic);
            return true;
        }
        if (tag == "/b" || tag == "/i") {
            int& depth = tag == "/b" ? bold : italic;
            // Held at zero so that a stray closing tag can't cancel a later opening one.
            depth = std::max(depth - 1, 0);
            return true;
        }
        if (tag == "br") {
            add('\n');
            return true;
        }
        if (name == "color" && hasValue) {
            const std::optional<Color> color = ParseMarkupColor(value);
            if (color)
                colors.push_back(*color);
            return color.has_value();
        }
        if (tag == "/color") {
            if (!colors.empty())
                colors.pop_back();
            return true;
        }
        if (name == "size" && hasValue) {
            const std::optional<float> changed = SizeOf(value, size, sizes.empty() ? size : sizes.back());
            if (changed)
                sizes.push_back(*changed);
            return changed.has_value();
        }
        if (tag == "/size") {
            if (!sizes.empty())
                sizes.pop_back();
            return true;
        }
        if (name == "link") {
            // The index is taken before the id is added, so it points at the new entry. Ids stay
            // in the list after their tag closes, as characters refer to them by index.
            links.push_back(int(markup.links.size()));
            markup.links.emplace_back(Unquoted(value));
            return true;
        }
        if (tag == "/link") {
            if (!links.empty())
                links.pop_back();
            return true;
        }
        return false;
    };

    std::size_t at = 0;
    while (at < text.size()) {
        if (richText && text[at] == '<') {
            const std::size_t end = text.find('>', at + 1);
            const std::size_t nextOpen = text.find('<', at + 1);
            // A second '<' before the '>' means the first one is plain text, so "1 < 2 <b>x</b>"
            // still finds its bold tag. With no further '<', nextOpen is npos, the largest value,
            // and the test passes. A tag that is refused falls through, and its '<' is added like
            // any other character.
            if (end != std::string_view::npos && end < nextOpen && apply(text.substr(at + 1, end - at - 1))) {
                at = end + 1;
                continue;
            }
        }
        add(Decode(text, at));
    }
    return markup;
}

} // namespace Engine::Ui
