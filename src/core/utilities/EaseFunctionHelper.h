/*
 * Offers the easing curves in pairs of overloads, chosen by the number of arguments. In curves
 * start slowly, Out curves end slowly, and InOut curves do both, with the middle at 0.5. The
 * functions keep no state, so the caller tracks time and passes it in on each call.
 */
#pragma once

/// Easing curves: each gives the eased fraction of a time from 0 to 1, or that fraction of the way from `start` to
/// `end`.

#include "platform/math/Vector.h"

namespace Orvane::Utilities::EaseFunctionHelper {

// Clamped to 0 to 1, so the start-to-end form stays between its ends for times outside that range.
float Linear(float value);
float Linear(float start, float end, float value);
// Clamped like Linear, but it runs past the end before settling there.
float Spring(float value);
float Spring(float start, float end, float value);
// From here to the quintic curves only the power rises, from 2 to 5; a higher power holds closer
// to the ends and moves faster between them.
float EaseInQuad(float value);
float EaseInQuad(float start, float end, float value);
float EaseOutQuad(float value);
float EaseOutQuad(float start, float end, float value);
float EaseInOutQuad(float value);
float EaseInOutQuad(float start, float end, float value);
float EaseInCubic(float value);
float EaseInCubic(float start, float end, float value);
float EaseOutCubic(float value);
float EaseOutCubic(float start, float end, float value);
float EaseInOutCubic(float value);
float EaseInOutCubic(float start, float end, float value);
float EaseInQuart(float value);
float EaseInQuart(float start, float end, float value);
float EaseOutQuart(float value);
float EaseOutQuart(float start, float end, float value);
float EaseInOutQuart(float value);
float EaseInOutQuart(float start, float end, float value);
float EaseInQuint(float value);
float EaseInQuint(float start, float end, float value);
float EaseOutQuint(float value);
float EaseOutQuint(float start, float end, float value);
float EaseInOutQuint(float value);
float EaseInOutQuint(float start, float end, float value);
float EaseInSine(float value);
float EaseInSine(float start, float end, float value);
float EaseOutSine(float value);
float EaseOutSine(float start, float end, float value);
float EaseInOutSine(float value);
float EaseInOutSine(float start, float end, float value);
// Misses the start by about a thousandth of the distance; EaseOutExpo misses the end by as much.
// Set the final value directly where it must be exact.
float EaseInExpo(float value);
float EaseInExpo(float start, float end, float value);
float EaseOutExpo(float value);
float EaseOutExpo(float start, float end, float value);
float EaseInOutExpo(float value);
float EaseInOutExpo(float start, float end, float value);
// Times outside 0 to 1 can give NaN in the circular curves.
float EaseInCirc(float value);
float EaseInCirc(float start, float end, float value);
float EaseOutCirc(float value);
float EaseOutCirc(float start, float end, float value);
float EaseInOutCirc(float value);
float EaseInOutCirc(float start, float end, float value);
// Stays within 0 to 1, touching the start several times before leaving it for good.
float EaseInBounce(float value);
float EaseInBounce(float start, float end, float value);
float EaseOutBounce(float value);
float EaseOutBounce(float start, float end, float value);
float EaseInOutBounce(float value);
float EaseInOutBounce(float start, float end, float value);
// Leaves the 0 to 1 range on purpose, so the result can lie before the start; EaseOutBack passes
// the end instead.
float EaseInBack(float value);
float EaseInBack(float start, float end, float value);
float EaseOutBack(float value);
float EaseOutBack(float start, float end, float value);
float EaseInOutBack(float value);
float EaseInOutBack(float start, float end, float value);
// Swings past its limits as the back curves do, but several times.
float EaseInElastic(float value);
float EaseInElastic(float start, float end, float value);
float EaseOutElastic(float value);
float EaseOutElastic(float start, float end, float value);
float EaseInOutElastic(float value);
float EaseInOutElastic(float start, float end, float value);

/// Between two angles in degrees the shorter way round the circle; the result is not wrapped into 0 to 360.
float Slerp(float start, float end, float value);
// Returns the value unchanged and unclamped, as no angle is involved.
float Slerp(float value);

/// 0 at 0 and 1, a shake that dies away in between.
float Punch(float amplitude, float value);

/// Each component eased alone.
Engine::Vector3 EaseInSine(Engine::Vector3 start, Engine::Vector3 end, float value);
Engine::Vector3 EaseOutSine(Engine::Vector3 start, Engine::Vector3 end, float value);
Engine::Vector3 EaseOutCirc(Engine::Vector3 start, Engine::Vector3 end, float value);

} // namespace Orvane::Utilities::EaseFunctionHelper
