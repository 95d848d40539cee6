#pragma once

/// Tweens of what a source or a mixer plays at. The source or the mixer owns the tween, so killing the tweens of that
/// id stops them.

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/Tweens.h"

#include <string>

namespace Engine::Tweens {

inline Tween Volume(AudioSource& source, float end, float seconds)
{
    return Property(source, &AudioSource::Volume, &AudioSource::SetVolume, end, seconds);
}

inline Tween Pitch(AudioSource& source, float end, float seconds)
{
    return Property(source, &AudioSource::Pitch, &AudioSource::SetPitch, end, seconds);
}

/// An exposed parameter, in decibels, from the value in effect when the tween begins. A name that the mixer does not
/// expose gives a tween that changes nothing.
inline Tween Parameter(AudioMixer& mixer, const std::string& parameter, float end, float seconds)
{
    return To(
        mixer, [&mixer, parameter] { return mixer.GetFloat(parameter).value_or(0.f); },
        [&mixer, parameter](float value) { mixer.SetFloat(parameter, value); }, end, seconds);
}

} // namespace Engine::Tweens
