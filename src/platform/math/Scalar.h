#pragma once

/// Arithmetic on single numbers that is defined for every input.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace Engine {

inline constexpr float Pi = 3.14159265f;
inline constexpr float DegreesToRadians = 0.017453292f;
inline constexpr float RadiansToDegrees = 57.29578f;

/// Tolerates reversed bounds: `min` is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max)
{
    return value < min ? min : value > max ? max : value;
}

/// Not-a-number gives 0.
constexpr float Clamp01(float value)
{
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// The sign of 0 is +1.
constexpr float Sign(float value)
{
    return value < 0 ? -1.f : 1.f;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between `from` and `to`, as 0 to 1.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Wraps `value` into 0 to `length`.
inline float Repeat(float value, float length)
{
    return Clamp(value - std::floor(value / length) * length, 0.f, length);
}

/// The shortest turn from one angle to another, in degrees.
inline float DeltaAngle(float from, float to)
{
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

/// Converts to a whole number, cutting toward zero and stopping at the type's limits. Not-a-number gives 0.
template <std::integral Int = int, class Number>
constexpr Int Saturate(Number value)
{
    constexpr Int lowest = std::numeric_limits<Int>::min();
    constexpr Int highest = std::numeric_limits<Int>::max();
    if constexpr (std::integral<Number>) {
        return std::cmp_less(value, lowest) ? lowest : std::cmp_greater(value, highest) ? highest : Int(value);
    } else {
        if (value >= Number(highest))
            return highest;
        if (value <= Number(lowest))
            return lowest;
        return value < Number(highest) ? Int(value) : 0;
    }
}

constexpr int SaturatingAdd(int a, int b)
{
    return Saturate(std::int64_t{a} + b);
}

} // namespace Engine
