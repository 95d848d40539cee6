/*
 * Number formatting, chance draws and range arithmetic on floats, with the abbreviation of finite
 * numbers handed on to the int version in IntegerExtensions.
 */
#include "core/extensions/FloatExtensions.h"

#include "core/extensions/IntegerExtensions.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "platform/math/Scalar.h"

#include <cmath>
#include <utility>

namespace Orvane::FloatExtensions {

bool RandomChance(float numerator, float denominator)
{
    return numerator >= Engine::Random().Range(0.f, denominator);
}

std::string AbbrivateNum(float num)
{
    if (!std::isfinite(num))
        return Engine::Text::FormatNumber(num);
    // Flooring comes before the clamp to the int range, so -2.5 becomes -3 and shows as "-3",
    // where a plain cast would give -2.
    return IntegerExtensions::AbbrivateNum(Engine::Saturate<int>(std::floor(num)));
}

std::string ToIntString(float num)
{
    return Engine::Text::FormatNumber(num);
}

bool Between(float x, float min, float max, bool inclusive)
{
    // Reversed bounds are swapped first, since otherwise no x could pass both comparisons.
    if (min > max)
        std::swap(min, max);
    return inclusive ? min <= x && x <= max : min < x && x < max;
}

float Pow(float val, int pow)
{
    float product = 1;
    for (int i = 0; i < pow; ++i)
        product *= val;
    return product;
}

double Lerp(float t, double start, double end)
{
    return start + (end - start) * double(Engine::Clamp01(t));
}

} // namespace Orvane::FloatExtensions
