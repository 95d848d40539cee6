/*
 * Holds colours as four floats for arithmetic or as four bytes, and converts between the two. The
 * float operators do not clamp, so results may leave 0 to 1 until `Color32::From` brings them
 * back.
 */
#pragma once

#include <cstdint>

namespace Engine {

/// A colour as a person picks it (sRGB, alpha not premultiplied), each channel normally 0 to 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static const Color White;
    static const Color Black;
    static const Color Clear;

    /// From a code 0xRRGGBB.
    static constexpr Color Rgb(std::uint32_t code, float alpha = 1)
    {
        // The shift binds before the mask: 0xFF8000 splits into 255, 128 and 0, giving 1, about
        // 0.502 and 0.
        return {float(code >> 16 & 0xFF) / 255, float(code >> 8 & 0xFF) / 255, float(code & 0xFF) / 255, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Alpha is added like the other channels, so White + Black has alpha 2.
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

/// A colour in four bytes.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    /// Clamps and rounds each channel.
    static constexpr Color32 From(const Color& color)
    {
        const auto byte = [](float channel) {
            // The cast cuts toward zero, so adding 0.5 rounds: 0.5 becomes 127.5, then 128.
            // Not-a-number fails the first test and gives 0.
            return std::uint8_t(channel > 0 ? (channel < 1 ? channel * 255 + 0.5f : 255) : 0);
        };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }

    constexpr operator Color() const { return {float(r) / 255, float(g) / 255, float(b) / 255, float(a) / 255}; }
    constexpr bool operator==(const Color32&) const = default;
};

} // namespace Engine
