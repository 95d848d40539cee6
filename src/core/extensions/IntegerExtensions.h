#pragma once

/// Display texts and small arithmetic for whole numbers.

#include "platform/math/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvane::IntegerExtensions {

/// Below 1000 plain digits; from 1000 up three digits at most and a suffix: "12.3k", "18.4aa".
std::string AbbrivateNum(std::uint64_t num);

/// Below 1000 plain digits, negative numbers included; from 1000 up two decimals and a suffix: "12.35k", "1000.00k".
std::string AbbrivateNum(int num);

/// "1st", "2nd", "3rd", "4th", "11th", "21st"; negative numbers always take "th".
std::string GetOrderText(int index);

bool Between(int x, int min, int max, bool inclusive = false);

/// `val` multiplied by itself `pow` times, stopping at the limits of an int; 1 when `pow` is 0 or less.
int Pow(int val, int pow);

std::vector<int> AddRange(const std::vector<int>& a, const std::vector<int>& b);

/// The colour of a code 0xRRGGBBAA, each byte over 255.
Engine::Color ToColor(std::uint32_t colorCode);
/// The same on the code's 32 bits.
Engine::Color ToColor(int colorCode);

} // namespace Orvane::IntegerExtensions
