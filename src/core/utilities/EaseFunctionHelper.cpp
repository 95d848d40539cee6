/*
 * Computes easing curves as plain functions that share no state. The one-argument functions hold
 * the maths; the macros near the end build the start-to-end forms on top of them by overload, and
 * the vector forms call those once per component. Apart from Linear and Spring, the easing curves
 * do not clamp, so the caller keeps the time within 0 to 1.
 */
#include "core/utilities/EaseFunctionHelper.h"

#include "platform/math/Scalar.h"

#include <cmath>

namespace Orvane::Utilities::EaseFunctionHelper {

namespace {

constexpr float Pi = Engine::Pi;
// Sets how far the back curves pass their ends: with this value EaseInBack dips to about -0.1,
// near t = 0.42.
constexpr float Overshoot = 1.70158f;
constexpr float ElasticPeriod = 0.3f;

float Power(float base, float exponent)
{
    return std::pow(base, exponent);
}

// The quarter-period shift makes this -1 at t = 0, which is what lets the elastic curves below
// land on their end values.
float Elastic(float t)
{
    return std::sin((t - ElasticPeriod / 4) * (2 * Pi) / ElasticPeriod);
}

} // namespace

float Linear(float value)
{
    return Engine::Clamp01(value);
}

// The sine term fades out as v nears 1, leaving v itself. The clamp matters here: above 1 the
// fractional power would get a negative base and give NaN.
float Spring(float value)
{
    const float v = Engine::Clamp01(value);
    return (std::sin(v * Pi * (0.2f + 2.5f * v * v * v)) * Power(1 - v, 2.2f) + v) * (1 + 1.2f * (1 - v));
}

float EaseInQuad(float t)
{
    return t * t;
}

float EaseOutQuad(float t)
{
    return -t * (t - 2);
}

// The doubled time picks the half, and the two pieces meet at 0.5. For t = 0.75 it becomes 1.5,
// then 0.5 after the shift, and the result is 0.875.
float EaseInOutQuad(float t)
{
    t *= 2;
    if (t < 1)
        return 0.5f * t * t;
    t -= 1;
    return -0.5f * (t * (t - 2) - 1);
}

float EaseInCubic(float t)
{
    return t * t * t;
}

// Shifting the time to -1 to 0 turns the ease-in curve round: t = 0.5 gives -0.125 + 1 = 0.875.
float EaseOutCubic(float t)
{
    t -= 1;
    return t * t * t + 1;
}

float EaseInOutCubic(float t)
{
    t *= 2;
    if (t < 1)
        return 0.5f * t * t * t;
    t -= 2;
    return 0.5f * (t * t * t + 2);
}

float EaseInQuart(float t)
{
    return t * t * t * t;
}

// An even power loses the sign of the shifted time, so it is subtracted from 1 here, where the
// cubic and quintic forms add it.
float EaseOutQuart(float t)
{
    t -= 1;
    return -(t * t * t * t - 1);
}

float EaseInOutQuart(float t)
{
    t *= 2;
    if (t < 1)
        return 0.5f * t * t * t * t;
    t -= 2;
    return -0.5f * (t * t * t * t - 2);
}

float EaseInQuint(float t)
{
    return t * t * t * t * t;
}

float EaseOutQuint(float t)
{
    t -= 1;
    return t * t * t * t * t + 1;
}

float EaseInOutQuint(float t)
{
    t *= 2;
    if (t < 1)
        return 0.5f * t * t * t * t * t;
    t -= 2;
    return 0.5f * (t * t * t * t * t + 2);
}

float EaseInSine(float t)
{
    return 1 - std::cos(t * (Pi / 2));
}

float EaseOutSine(float t)
{
    return std::sin(t * (Pi / 2));
}

float EaseInOutSine(float t)
{
    return -0.5f * (std::cos(Pi * t) - 1);
}

// Starts at 2^-10, about 0.001, and reaches exactly 1 at t = 1; EaseOutExpo mirrors this and ends
// at about 0.999.
float EaseInExpo(float t)
{
    return Power(2, 10 * (t - 1));
}

float EaseOutExpo(float t)
{
    return -Power(2, -10 * t) + 1;
}

float EaseInOutExpo(float t)
{
    t *= 2;
    if (t < 1)
        return 0.5f * Power(2, 10 * (t - 1));
    t -= 1;
    return 0.5f * (-Power(2, -10 * t) + 2);
}

// A quarter circle. Beyond -1 to 1 the root is taken of a negative number and the result is NaN,
// so a time that overshoots matters more here than in the polynomial curves.
float EaseInCirc(float t)
{
    return -(std::sqrt(1 - t * t) - 1);
}

float EaseOutCirc(float t)
{
    t -= 1;
    return std::sqrt(1 - t * t);
}

float EaseInOutCirc(float t)
{
    t *= 2;
    if (t < 1)
        return -0.5f * (std::sqrt(1 - t * t) - 1);
    t -= 2;
    return 0.5f * (std::sqrt(1 - t * t) + 1);
}

// Four parabolas of the same steepness, each shifted so that it ends at 1, where the next begins.
// The later ones dip to 0.75, 0.9375 and 0.984375, so the limits, shifts and added heights must
// change together.
float EaseOutBounce(float t)
{
    constexpr float factor = 7.5625f;
    if (t < 1 / 2.75f)
        return factor * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return factor * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return factor * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return factor * t * t + 0.984375f;
}

// The out curve turned round in both time and height, so the bounces come first.
float EaseInBounce(float t)
{
    return 1 - EaseOutBounce(1 - t);
}

float EaseInOutBounce(float t)
{
    if (t < 0.5f)
        return EaseInBounce(t * 2) * 0.5f;
    return EaseOutBounce(t * 2 - 1) * 0.5f + 0.5f;
}

float EaseInBack(float t)
{
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

float EaseOutBack(float t)
{
    t -= 1;
    return t * t * ((Overshoot + 1) * t + Overshoot) + 1;
}

// Uses a larger overshoot than the one-sided curves, since each half is drawn at half height.
float EaseInOutBack(float t)
{
    const float s = Overshoot * 1.525f;
    t *= 2;
    if (t < 1)
        return 0.5f * (t * t * ((s + 1) * t - s));
    t -= 2;
    return 0.5f * (t * t * ((s + 1) * t + s) + 2);
}

// The formula alone would give about -0.0005 at t = 0, so the ends are returned as they are.
float EaseInElastic(float t)
{
    if (t == 0 || t == 1)
        return t;
    return -(Power(2, 10 * (t - 1)) * Elastic(t - 1));
}

float EaseOutElastic(float t)
{
    if (t == 0 || t == 1)
        return t;
    return Power(2, -10 * t) * Elastic(t) + 1;
}

// The halves meet at t = 0.5, where the second gives 1 * -1 * 0.5 + 1 = 0.5.
float EaseInOutElastic(float t)
{
    if (t == 0 || t == 1)
        return t;
    t *= 2;
    if (t < 1)
        return -0.5f * (Power(2, 10 * (t - 1)) * Elastic(t - 1));
    return Power(2, -10 * (t - 1)) * Elastic(t - 1) * 0.5f + 1;
}

// The two-point forms: the same fraction of the way from start to end.
#define VYRA_BETWEEN(Name)                                                                                             \
    float Name(float start, float end, float value)                                                                    \
    {                                                                                                                  \
        return start + (end - start) * Name(value);                                                                    \
    }
// The elastic curves meet their ends exactly.
#define VYRA_BETWEEN_EXACT(Name)                                                                                       \
    float Name(float start, float end, float value)                                                                    \
    {                                                                                                                  \
        return value == 0 ? start : value == 1 ? end : start + (end - start) * Name(value);                            \
    }
// A curve added above needs a line here as well to get its start-to-end form; the one-argument
// function must already be declared for the macro body to find it.
VYRA_BETWEEN(Linear)
VYRA_BETWEEN(Spring)
VYRA_BETWEEN(EaseInQuad)
VYRA_BETWEEN(EaseOutQuad)
VYRA_BETWEEN(EaseInOutQuad)
VYRA_BETWEEN(EaseInCubic)
VYRA_BETWEEN(EaseOutCubic)
VYRA_BETWEEN(EaseInOutCubic)
VYRA_BETWEEN(EaseInQuart)
VYRA_BETWEEN(EaseOutQuart)
VYRA_BETWEEN(EaseInOutQuart)
VYRA_BETWEEN(EaseInQuint)
VYRA_BETWEEN(EaseOutQuint)
VYRA_BETWEEN(EaseInOutQuint)
VYRA_BETWEEN(EaseInSine)
VYRA_BETWEEN(EaseOutSine)
VYRA_BETWEEN(EaseInOutSine)
VYRA_BETWEEN(EaseInExpo)
VYRA_BETWEEN(EaseOutExpo)
VYRA_BETWEEN(EaseInOutExpo)
VYRA_BETWEEN(EaseInCirc)
VYRA_BETWEEN(EaseOutCirc)
VYRA_BETWEEN(EaseInOutCirc)
VYRA_BETWEEN(EaseInBounce)
VYRA_BETWEEN(EaseOutBounce)
VYRA_BETWEEN(EaseInOutBounce)
VYRA_BETWEEN(EaseInBack)
VYRA_BETWEEN(EaseOutBack)
VYRA_BETWEEN(EaseInOutBack)
VYRA_BETWEEN_EXACT(EaseInElastic)
VYRA_BETWEEN_EXACT(EaseOutElastic)
VYRA_BETWEEN_EXACT(EaseInOutElastic)
#undef VYRA_BETWEEN
#undef VYRA_BETWEEN_EXACT

float Slerp(float start, float end, float value)
{
    // From 350 to 10 the difference is -340, so this goes up by 20 and reaches 360 halfway. From
    // 10 to 350 the next case goes down by 20 and reaches 0 halfway.
    if (end - start < -180)
        return start + (360 - start + end) * value;
    if (end - start > 180)
        return start - (360 - end + start) * value;
    return start + (end - start) * value;
}

float Slerp(float value)
{
    return value;
}

// A sine under a halving envelope, swinging to both sides of 0. At 1 the envelope still leaves a
// small remainder, which the check for the ends removes.
float Punch(float amplitude, float value)
{
    if (value == 0 || value == 1)
        return 0;
    return Power(2, -10 * value) * std::sin(value * (2 * Pi) / ElasticPeriod) * amplitude;
}

Engine::Vector3 EaseInSine(Engine::Vector3 start, Engine::Vector3 end, float value)
{
    return {EaseInSine(start.x, end.x, value), EaseInSine(start.y, end.y, value), EaseInSine(start.z, end.z, value)};
}

Engine::Vector3 EaseOutSine(Engine::Vector3 start, Engine::Vector3 end, float value)
{
    return {EaseOutSine(start.x, end.x, value), EaseOutSine(start.y, end.y, value), EaseOutSine(start.z, end.z, value)};
}

Engine::Vector3 EaseOutCirc(Engine::Vector3 start, Engine::Vector3 end, float value)
{
    return {EaseOutCirc(start.x, end.x, value), EaseOutCirc(start.y, end.y, value), EaseOutCirc(start.z, end.z, value)};
}

} // namespace Orvane::Utilities::EaseFunctionHelper
