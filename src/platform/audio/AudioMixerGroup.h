#pragma once

#include "platform/object/Object.h"

#include <string>

namespace Engine {

class AudioMixer;

/// A bus of a mixer: the sources that play into it, and the groups beneath it, are turned up and down together.
class AudioMixerGroup final : public Object {
public:
    AudioMixerGroup(const AudioMixerGroup&) = delete;
    AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

    const std::string& Name() const { return _name; }
    AudioMixer& Mixer() const { return *_mixer; }
    /// Null for the master group.
    AudioMixerGroup* Parent() const;

    /// Decibels in effect now: the exposed parameter's value where code has set one, else the snapshots' blend.
    float Volume() const;
    /// What its sources' samples are multiplied by: its own volume and those of the groups above it.
    float Gain() const;

private:
    friend class AudioMixer;
    friend class AudioMixerSnapshot;

    AudioMixerGroup(AudioMixer& mixer, std::string name, int index, int parent)
        : _mixer(&mixer), _name(std::move(name)), _index(index), _parent(parent)
    {}

    AudioMixer* _mixer;
    std::string _name;
    int _index;
    int _parent; ///< -1 for the master.
};

} // namespace Engine
