#pragma once

/// Display texts and small arithmetic for doubles.

#include <string>

namespace Orvane::DoubleExtensions {

/// Below 1000 the whole number with thousands separators ("1,000" for 999.5); from 1000 up three digits at most and a
/// suffix: "1.50k", "12.3k", "123k", "1.00m". Not-a-number and infinities are written out.
std::string AbbrivateNum(double num);

/// Rounded to a whole number, half away from zero, without separators.
std::string ToIntString(double num);

/// `val` multiplied by itself `pow` times; 1 when `pow` is 0 or less.
double Pow(double val, int pow);

double Clamp(double val, double min, double max);

} // namespace Orvane::DoubleExtensions
