/*
 * Maps a time fraction to an eased fraction. Evaluate settles the ends itself and leaves only
 * times strictly between 0 and 1 to Curve, which picks the formula. The In, Out and InOut forms of
 * a family share a shape: Out is In turned about the middle, and InOut plays a half-size In and
 * then a half-size Out. ParseEase finds a curve by name in a table kept beside the formulas.
 */
#include "platform/tween/Ease.h"

#include "platform/math/Scalar.h"

#include <array>
#include <cmath>
#include <utility>

namespace Engine {

namespace {

// How far the Back curves overshoot: with this value InBack dips to about -0.1 near t = 0.42, and
// OutBack rises to about 1.1.
constexpr float Back = 1.70158f;
constexpr float BackInOut = Back * 1.525f;
// Multiplied by 10 * t, this makes the sine complete a full turn in every 0.3 of t.
constexpr float ElasticPeriod = 2 * Pi / 3;
constexpr float ElasticInOutPeriod = 2 * Pi / 4.5f;

// Four parabolas, each meeting the next at a height of 1. Since n is d squared, the first reaches
// 1 at t = 1 / d; the next arcs dip to 0.75, 0.9375 and 0.984375 between contacts. Changing one
// constant alone breaks the joins.
float OutBounce(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Expects t between 0 and 1. Back and Elastic results go outside that range on the way, so callers
// must not rely on a clamped fraction.
float Curve(Ease ease, float t)
{
    using std::cos, std::pow, std::sin, std::sqrt;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - cos(t * Pi / 2);
    case Ease::OutSine: return sin(t * Pi / 2);
    case Ease::InOutSine: return -(cos(Pi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    // Both halves must agree at t = 0.5: here 2 * 0.25 and 1 - 1 / 2 both give 0.5.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - pow(-2 * t + 2, 2.f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - pow(1 - t, 3.f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - pow(-2 * t + 2, 3.f) / 2;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - pow(1 - t, 4.f);
    case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - pow(-2 * t + 2, 4.f) / 2;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: return 1 - pow(1 - t, 5.f);
    case Ease::InOutQuint: return t < 0.5f ? 16 * t * t * t * t * t : 1 - pow(-2 * t + 2, 5.f) / 2;
    // Close to 0 this is still 2^-10, about 0.001, and OutExpo stops equally short of 1; Evaluate
    // covers both gaps.
    case Ease::InExpo: return pow(2.f, 10 * t - 10);
    case Ease::OutExpo: return 1 - pow(2.f, -10 * t);
    case Ease::InOutExpo: return t < 0.5f ? pow(2.f, 20 * t - 10) / 2 : (2 - pow(2.f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - sqrt(1 - t * t);
    case Ease::OutCirc: return sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - sqrt(1 - 4 * t * t)) / 2 : (sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    case Ease::InElastic: return -pow(2.f, 10 * t - 10) * sin((t * 10 - 10.75f) * ElasticPeriod);
    case Ease::OutElastic: return pow(2.f, -10 * t) * sin((t * 10 - 0.75f) * ElasticPeriod) + 1;
    case Ease::InOutElastic:
        return t < 0.5f ? -(pow(2.f, 20 * t - 10) * sin((20 * t - 11.125f) * ElasticInOutPeriod)) / 2
                        : pow(2.f, -20 * t + 10) * sin((20 * t - 11.125f) * ElasticInOutPeriod) / 2 + 1;
    case Ease::InBack: return (Back + 1) * t * t * t - Back * t * t;
    case Ease::OutBack: return 1 + (Back + 1) * pow(t - 1, 3.f) + Back * pow(t - 1, 2.f);
    case Ease::InOutBack:
        return t < 0.5f ? pow(2 * t, 2.f) * ((BackInOut + 1) * 2 * t - BackInOut) / 2
                        : (pow(2 * t - 2, 2.f) * ((BackInOut + 1) * (t * 2 - 2) + BackInOut) + 2) / 2;
    // The bounce is written once, as Out; In runs it backwards and upside down.
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that is no enumerator, which then moves linearly.
    return t;
}

// A new enumerator needs an entry here as well as a case in Curve, or ParseEase will not find it.
constexpr std::array<std::pair<std::string_view, Ease>, 31> Names{{
    {"Linear", Ease::Linear},
    {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad},
    {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart},
    {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart},
    {"InQuint", Ease::InQuint},
    {"OutQuint", Ease::OutQuint},
    {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo},
    {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},
    {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},
    {"InOutCirc", Ease::InOutCirc},
    {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic},
    {"InOutElastic", Ease::InOutElastic},
    {"InBack", Ease::InBack},
    {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},
    {"InBounce", Ease::InBounce},
    {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
}};

} // namespace

float Evaluate(Ease ease, float t)
{
    // The formulas come close to the ends but not all of them reach them exactly; a tween must land on its target.
    // The comparisons also send not-a-number to 0.
    if (!(t > 0))
        return 0;
    if (t >= 1)
        return 1;
    return Curve(ease, t);
}

// The match is exact, including case; an unknown name gives an empty result, leaving the choice of
// a default to the caller.
std::optional<Ease> ParseEase(std::string_view name)
{
    for (const auto& [known, ease] : Names) {
        if (known == name)
            return ease;
    }
    return std::nullopt;
}

} // namespace Engine
