#pragma once

/// A colour as hue, saturation and value, each 0 to 1 (the hue a fraction of the full circle), with a blend that
/// turns the hue the shorter way round.

#include "platform/math/Color.h"

namespace Orvane::Utilities {

struct ColorHSV {
    float h = 0;
    float s = 0;
    float v = 0;
    float a = 1;

    ColorHSV() = default;
    explicit ColorHSV(Engine::Color color);
    /// Each clamped to 0 to 1.
    ColorHSV(float h, float s, float v, float a = 1);
    /// Each 0 to 255.
    ColorHSV(int h, int s, int v, int a = 255);

    operator Engine::Color() const;

    /// The result is opaque: the alphas of the two are not blended.
    static ColorHSV Lerp(ColorHSV c1, ColorHSV c2, float t);
    static ColorHSV Lerp(Engine::Color c1, Engine::Color c2, float t);
};

} // namespace Orvane::Utilities
