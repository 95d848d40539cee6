#pragma once

/// Starts tweens of any value, and reaches running tweens by id.

#include "platform/math/Color.h"
#include "platform/math/Scalar.h"
#include "platform/math/Vector.h"
#include "platform/tween/Tween.h"

#include <type_traits>

namespace Engine::Tweens {

namespace Detail {

/// Every value travels as four floats.
Tween To(const Object& owner, std::function<Vector4()> get, std::function<void(Vector4)> set, Vector4 end,
         float seconds);

template <class T>
Vector4 Pack(const T& value)
{
    if constexpr (std::is_arithmetic_v<T>)
        return {float(value), 0, 0, 0};
    else if constexpr (std::is_same_v<T, Vector2>)
        return {value, 0, 0};
    else if constexpr (std::is_same_v<T, Vector3>)
        return {value, 0};
    else
        return {value.r, value.g, value.b, value.a};
}

template <class T>
T Unpack(Vector4 value)
{
    if constexpr (std::is_integral_v<T>)
        return Saturate<T>(std::round(value.x));
    else if constexpr (std::is_floating_point_v<T>)
        return value.x;
    else if constexpr (std::is_same_v<T, Color>)
        return {value.x, value.y, value.z, value.w};
    else
        return T(value);
}

} // namespace Detail

/// Takes an int, float, `Vector2`, `Vector3` or `Color` from what `get` gives at the start to `end`.
template <class Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<Get>>>
Tween To(const Object& owner, Get get, Set set, std::type_identity_t<T> end, float seconds)
{
    return Detail::To(
        owner, [get] { return Detail::Pack(get()); }, [set](Vector4 value) { set(Detail::Unpack<T>(value)); },
        Detail::Pack(end), seconds);
}

/// The same from a given start value.
template <class T, class Set>
Tween Value(const Object& owner, T from, std::type_identity_t<T> to, float seconds, Set set)
{
    return To(
        owner, [from] { return from; }, std::move(set), to, seconds);
}

/// A property of `target`, which owns the tween: `Tweens::Property(group, &Group::Alpha, &Group::SetAlpha, 0, 1)`.
/// This is also how the components of other kinds are tweened: an audio source's volume or pitch, a rectangle's size.
template <class Target, class Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<Get, Target&>>>
Tween Property(Target& target, Get get, Set set, std::type_identity_t<T> end, float seconds)
{
    return To(
        target, [&target, get] { return (target.*get)(); }, [&target, set](T value) { (target.*set)(value); }, end,
        seconds);
}

/// Calls back after `seconds` of unscaled time.
Tween DelayedCall(const Object& owner, float seconds, Tween::Callback callback);

/// These reach every tween whose id, or whose owner, is `id`. Killing also reaches tweens inside sequences, which
/// leaves the rest of each sequence running; `complete` does what `Tween::Kill` does with it.
void Kill(const TweenId& id, bool complete = false);
void Play(const TweenId& id);

/// Makes room for this many at once. More are never refused.
void Reserve(int tweens, int sequences);

/// The tweens, sequences and delayed calls that have not ended, not counting those inside sequences.
int ActiveCount();

} // namespace Engine::Tweens
