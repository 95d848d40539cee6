#pragma once

#include "platform/object/Object.h"

#include <string>
#include <vector>

namespace Engine {

class AudioMixer;
class AudioMixerGroup;

/// A volume for every group of one mixer, which the mixer blends to on request.
class AudioMixerSnapshot final : public Object {
public:
    AudioMixerSnapshot(const AudioMixerSnapshot&) = delete;
    AudioMixerSnapshot& operator=(const AudioMixerSnapshot&) = delete;

    const std::string& Name() const { return _name; }
    AudioMixer& Mixer() const { return *_mixer; }

    /// Decibels. Both throw `std::invalid_argument` for a group of another mixer.
    float Volume(const AudioMixerGroup& group) const;
    /// From -80, silence, to 20.
    void SetVolume(const AudioMixerGroup& group, float decibels);

    /// Blends the mixer from where it is now to this snapshot, in a straight line in decibels, over `seconds` of game
    /// time.
    void TransitionTo(float seconds);

private:
    friend class AudioMixer;

    AudioMixerSnapshot(AudioMixer& mixer, std::string name, std::vector<float> volumes)
        : _mixer(&mixer), _name(std::move(name)), _volumes(std::move(volumes))
    {}

    int IndexOf(const AudioMixerGroup& group) const;

    AudioMixer* _mixer;
    std::string _name;
    std::vector<float> _volumes; ///< By group.
};

} // namespace Engine
