/*
 * Evaluates colour and alpha separately, each from its own list of keys, and joins them into one
 * colour. SetKeys sorts both lists by time, and Sample relies on that order.
 */
#include "platform/render/Gradient.h"

#include "platform/math/Scalar.h"

#include <algorithm>

namespace Engine {

namespace {

/// The keys' value at `time`, blended between the two around it.
template <class Key, class Read>
auto Sample(const std::vector<Key>& keys, float time, Read read)
{
    // The list must not be empty; Evaluate checks this before it calls.
    if (time <= keys.front().time)
        return read(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            // Between keys at 0.2 and 0.6, a time of 0.3 gives 0.1 / 0.4 = 0.25.
            const float t = span > 0 ? (time - keys[i - 1].time) / span : 1.f;
            return LerpUnclamped(read(keys[i - 1]), read(keys[i]), t);
        }
    }
    return read(keys.back());
}

} // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys)
{
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys)
{
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
    // Stable, so keys with the same time keep the order they were given in. Two such keys make a
    // hard step: the first ends the blend before it, the last begins the one after.
    std::stable_sort(_colorKeys.begin(), _colorKeys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(_alphaKeys.begin(), _alphaKeys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const
{
    Color color = Color::White;
    if (!_colorKeys.empty())
        color = Sample(_colorKeys, time, [](const GradientColorKey& key) { return key.color; });
    // Replaces the alpha of the colour keys, which therefore has no effect.
    color.a =
        _alphaKeys.empty() ? 1.f : Sample(_alphaKeys, time, [](const GradientAlphaKey& key) { return key.alpha; });
    return color;
}

} // namespace Engine
