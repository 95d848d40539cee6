#pragma once

/// Alpha, value and saturation changes on anything drawn in one colour: interface graphics, world texts.

#include "core/utilities/ColorHSV.h"
#include "platform/math/Color.h"

#include <concepts>

namespace Orvane {

/// Has a colour to read and write back.
template <class T>
concept Colored = requires(T& graphic, Engine::Color color)
{
    {
        graphic.GetColor()
        } -> std::convertible_to<Engine::Color>;
    graphic.SetColor(color);
};

} // namespace Orvane

namespace Orvane::GraphicExtensions {

/// Keeps red, green and blue.
template <Colored Graphic>
void SetAlpha(Graphic& graphic, float a)
{
    graphic.SetColor(Engine::Color(graphic.GetColor()).WithAlpha(a));
}

/// The colour's value replaced in hue, saturation and value; alpha kept.
template <Colored Graphic>
void SetColorV(Graphic& graphic, float v)
{
    Utilities::ColorHSV hsv(Engine::Color(graphic.GetColor()));
    hsv.v = v;
    graphic.SetColor(Engine::Color(hsv));
}

template <Colored Graphic>
void SetColorS(Graphic& graphic, float s)
{
    Utilities::ColorHSV hsv(Engine::Color(graphic.GetColor()));
    hsv.s = s;
    graphic.SetColor(Engine::Color(hsv));
}

} // namespace Orvane::GraphicExtensions

namespace Orvane::SpriteRendererExtensions {

// A sprite renderer is just as coloured: the same operations serve.
using GraphicExtensions::SetAlpha;
using GraphicExtensions::SetColorS;
using GraphicExtensions::SetColorV;

} // namespace Orvane::SpriteRendererExtensions
