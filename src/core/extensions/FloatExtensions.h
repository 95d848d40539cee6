#pragma once

/// Display texts, chances and small arithmetic for floats.

#include <string>

namespace Orvane::FloatExtensions {

/// True when `numerator` reaches a float draw from 0 to `denominator`: with the default, a percentage.
bool RandomChance(float numerator, float denominator = 100);

/// The whole number at or below `num`, abbreviated as an int is. Not-a-number and infinities are written out.
std::string AbbrivateNum(float num);

/// Rounded to a whole number, half away from zero, without separators.
std::string ToIntString(float num);

/// Between `min` and `max` in either order; the bounds count only when `inclusive`.
bool Between(float x, float min, float max, bool inclusive = false);

/// `val` multiplied by itself `pow` times; 1 when `pow` is 0 or less.
float Pow(float val, int pow);

/// From `start` to `end` by `t`, clamped to 0 to 1, in double precision.
double Lerp(float t, double start, double end);

} // namespace Orvane::FloatExtensions
