/*
 * Converts an RGB colour to hue, saturation and value and back, and blends two colours in that
 * form. Both conversions split the circle into the same six sectors, starting at red, so they must
 * be changed together.
 */
#include "core/utilities/ColorHSV.h"

#include "platform/math/Scalar.h"

#include <algorithm>
#include <cmath>

namespace Orvane::Utilities {

using Engine::Clamp01;

ColorHSV::ColorHSV(Engine::Color color) : a(color.a)
{
    const float highest = std::max({color.r, color.g, color.b});
    const float lowest = std::min({color.r, color.g, color.b});
    const float range = highest - lowest;
    v = highest;
    s = highest > 0 ? range / highest : 0;
    // A grey has a range of 0, so it must return before the divisions below.
    if (range <= 0) {
        h = 0;
        return;
    }
    if (highest == color.r)
        h = (color.g - color.b) / range;
    else if (highest == color.g)
        h = 2 + (color.b - color.r) / range;
    else
        h = 4 + (color.r - color.g) / range;
    h /= 6;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5 / 6, about -0.083, which
    // wraps to 0.917.
    if (h < 0)
        h += 1;
}

ColorHSV::ColorHSV(float hue, float saturation, float value, float alpha)
    : h(Clamp01(hue)), s(Clamp01(saturation)), v(Clamp01(value)), a(Clamp01(alpha))
{}

// Whole-number arguments choose this overload, so ColorHSV(1, 1, 1) means 1/255 of each.
ColorHSV::ColorHSV(int hue, int saturation, int value, int alpha)
    : ColorHSV(float(hue) / 255, float(saturation) / 255, float(value) / 255, float(alpha) / 255)
{}

ColorHSV::operator Engine::Color() const
{
    if (s <= 0)
        return {v, v, v, a};
    // Hue 1 is the same red as 0; left alone it would reach the default case and turn towards
    // magenta.
    const float sector = (h >= 1 ? 0 : h) * 6;
    const int index = int(sector);
    const float part = sector - float(index);
    const float p = v * (1 - s);
    const float q = v * (1 - s * part);
    const float t = v * (1 - s * (1 - part));
    switch (index) {
    case 0: return {v, t, p, a};
    case 1: return {q, v, p, a};
    case 2: return {p, v, t, a};
    case 3: return {p, q, v, a};
    case 4: return {t, p, v, a};
    default: return {v, p, q, a};
    }
}

ColorHSV ColorHSV::Lerp(ColorHSV c1, ColorHSV c2, float t)
{
    t = Clamp01(t);
    float h1 = c1.h;
    float h2 = c2.h;
    // Lifts the smaller hue by a turn when crossing 0 is shorter: 0.9 to 0.2 becomes 0.9 to 1.2,
    // and halfway 1.05 wraps to 0.05.
    if (h1 < h2 && h2 - h1 > h1 + 1 - h2)
        h1 += 1;
    else if (h1 >= h2 && h1 - h2 > h2 + 1 - h1)
        h2 += 1;

    const float hue = Engine::LerpUnclamped(h1, h2, t);
    ColorHSV blend;
    blend.h = hue - std::floor(hue);
    blend.s = Engine::LerpUnclamped(c1.s, c2.s, t);
    blend.v = Engine::LerpUnclamped(c1.v, c2.v, t);
    blend.a = 1;
    return blend;
}

ColorHSV ColorHSV::Lerp(Engine::Color c1, Engine::Color c2, float t)
{
    return Lerp(ColorHSV(c1), ColorHSV(c2), t);
}

} // namespace Orvane::Utilities
