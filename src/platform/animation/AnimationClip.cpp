/*
 * Derives a clip's playing time from its authored length or, failing that, from its last key or
 * event; the Animator divides by the result, so it has to stay above zero.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

namespace Engine {

float AnimationClip::Length() const
{
    constexpr float Shortest = 1.f / 60;
    // A negative length counts as unset, just like 0.
    if (length > 0)
        return std::max(length, Shortest);
    float end = 0;
    for (const BoneTrack& bone : bones) {
        for (const auto* curve : {&bone.position, &bone.rotation, &bone.scale}) {
            if (*curve)
                end = std::max(end, (*curve)->EndTime());
        }
    }
    for (const FloatTrack& track : floats)
        end = std::max(end, track.curve.EndTime());
    for (const AnimationEvent& event : events)
        end = std::max(end, event.time);
    return std::max(end, Shortest);
}

} // namespace Engine
