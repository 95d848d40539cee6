/*
 * Small functions that take a colour by value and return a new one, leaving alpha alone unless
 * they are meant to set it. The hex reader strips prefixes first and then decodes two characters
 * at a time.
 */
#include "core/extensions/ColorExtensions.h"

#include "platform/Text.h"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>

namespace Orvane::ColorExtensions {

namespace {

std::string RemoveAll(std::string text, std::string_view part)
{
    // The search goes on from the place of the last cut, where the rest of the text has moved up.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

/// The byte written at `at` and the character after it.
std::uint8_t ByteAt(const std::string& text, std::size_t at)
{
    // Callers check the length first, so both characters exist.
    const int high = Engine::Text::HexDigit(text[at]);
    const int low = Engine::Text::HexDigit(text[at + 1]);
    if (high < 0 || low < 0)
        throw std::invalid_argument(fmt::format("Not a hex colour: \"{}\"", text));
    // "80" gives 8 * 16 + 0 = 128, "FF" gives 255.
    return std::uint8_t(high * 16 + low);
}

} // namespace

std::string ColorToHex(Engine::Color32 color)
{
    return fmt::format("{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}

Engine::Color HexToColor(std::string_view hex)
{
    // Neither "x" nor "#" is a hex digit, so this takes nothing from the colour itself. A capital
    // "0X" is not removed, and ByteAt then throws on the "X".
    const std::string digits = RemoveAll(RemoveAll(std::string(hex), "0x"), "#");
    if (digits.size() < 6)
        throw std::invalid_argument(fmt::format("Not a hex colour: \"{}\"", hex));
    // Alpha is read only from exactly eight digits; "#FF8000" becomes 255, 128, 0 with alpha 255.
    const std::uint8_t alpha = digits.size() == 8 ? ByteAt(digits, 6) : 255;
    return Engine::Color32{ByteAt(digits, 0), ByteAt(digits, 2), ByteAt(digits, 4), alpha};
}

Engine::Color ChangeAlpha(Engine::Color color, float alpha)
{
    return color.WithAlpha(alpha);
}

Engine::Color ChangeColor(Engine::Color color, Engine::Color newColor)
{
    return newColor.WithAlpha(color.a);
}

Engine::Color Opaque(Engine::Color color)
{
    return color.WithAlpha(1);
}

Engine::Color Invert(Engine::Color color)
{
    // Alpha is kept, so a see-through colour stays as see-through.
    return {1 - color.r, 1 - color.g, 1 - color.b, color.a};
}

Engine::Color ChangeColorBrightness(Engine::Color color, float correctionFactor)
{
    const auto correct = [&](float channel) {
        const float c = channel * 255;
        // Moves the channel by that share of its way to 0 or 255. A channel of 0.2 is 51: a factor
        // of 0.5 gives 51 + 204 * 0.5 = 153, or 0.6, and -0.5 gives 25.5, or 0.1. Factors beyond
        // -1 and 1 leave the range, as nothing is clamped.
        const float corrected = correctionFactor < 0 ? c * (1 + correctionFactor) : c + (255 - c) * correctionFactor;
        return corrected / 255;
    };
    return {correct(color.r), correct(color.g), correct(color.b), 1};
}

bool IsApproximatelyBlack(Engine::Color color)
{
    return color.r + color.g + color.b <= std::numeric_limits<float>::denorm_min();
}

bool IsApproximatelyWhite(Engine::Color color)
{
    // The smallest float is lost when taken from 3, so the sum has to reach 3 itself: 1, 1 and
    // 0.99 are not white.
    return color.r + color.g + color.b >= 3 - std::numeric_limits<float>::denorm_min();
}

Utilities::ColorHSV V(Engine::Color col, float v)
{
    // Only the one component is replaced, as given and without clamping here. The result stays a
    // ColorHSV for the caller to convert.
    Utilities::ColorHSV hsv(col);
    hsv.v = v;
    return hsv;
}

Utilities::ColorHSV H(Engine::Color col, float h)
{
    Utilities::ColorHSV hsv(col);
    hsv.h = h;
    return hsv;
}

Utilities::ColorHSV S(Engine::Color col, float s)
{
    Utilities::ColorHSV hsv(col);
    hsv.s = s;
    return hsv;
}

} // namespace Orvane::ColorExtensions
