#pragma once

/// Seven named colours, given as 0 to 255 and kept as 0 to 1.

#include "platform/math/Color.h"

namespace Orvane::Utilities::FlatUIColors {

/// Red, green and blue divided by 255; alpha as it is.
constexpr Engine::Color MapColorToRgba01(Engine::Color color)
{
    return {color.r / 255, color.g / 255, color.b / 255, color.a};
}

inline constexpr Engine::Color Turquoise = MapColorToRgba01({26, 188, 156, 1});
inline constexpr Engine::Color Emerald = MapColorToRgba01({46, 204, 113, 1});
inline constexpr Engine::Color PeterRiver = MapColorToRgba01({52, 152, 219, 1});
inline constexpr Engine::Color Amethyst = MapColorToRgba01({155, 89, 182, 1});
inline constexpr Engine::Color WetAsphalt = MapColorToRgba01({52, 73, 94, 1});
inline constexpr Engine::Color GreenSea = MapColorToRgba01({22, 160, 133, 1});
inline constexpr Engine::Color Nephritis = MapColorToRgba01({39, 174, 96, 1});

} // namespace Orvane::Utilities::FlatUIColors
