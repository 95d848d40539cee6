#pragma once

/// Colour arithmetic, hex texts and hue, saturation and value changes.

#include "core/utilities/ColorHSV.h"
#include "platform/math/Color.h"

#include <string>
#include <string_view>

namespace Orvane::ColorExtensions {

/// Red, green and blue as two capital hex digits each: "FF8000". No "#", no alpha.
std::string ColorToHex(Engine::Color32 color);
/// Reads "FF8000", "#FF8000", "0xFF8000" or eight digits with alpha last. Anything without six hex digits throws
/// `std::invalid_argument`.
Engine::Color HexToColor(std::string_view hex);

Engine::Color ChangeAlpha(Engine::Color color, float alpha);
/// The new colour's red, green and blue with the old alpha.
Engine::Color ChangeColor(Engine::Color color, Engine::Color newColor);
Engine::Color Opaque(Engine::Color color);
Engine::Color Invert(Engine::Color color);
/// Towards white for a factor above 0, towards black below; the result is opaque.
Engine::Color ChangeColorBrightness(Engine::Color color, float correctionFactor);
bool IsApproximatelyBlack(Engine::Color color);
bool IsApproximatelyWhite(Engine::Color color);

/// The colour in hue, saturation and value, with one of the three replaced.
Utilities::ColorHSV V(Engine::Color col, float v);
Utilities::ColorHSV H(Engine::Color col, float h);
Utilities::ColorHSV S(Engine::Color col, float s);

} // namespace Orvane::ColorExtensions
