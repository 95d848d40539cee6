#pragma once

#include "platform/assets/Asset.h"

#include <memory>
#include <span>
#include <vector>

namespace Engine {

/// A sound held in memory as samples from -1 to 1, mono or stereo, at its own sample rate. The content makes its
/// clips in code.
class AudioClip final : public Cloneable<AudioClip> {
public:
    /// `samples` interleaves the channels. Throws `std::invalid_argument` unless there are 1 or 2 channels, the rate is
    /// positive and the samples fill whole frames.
    AudioClip(std::string clipName, std::vector<float> samples, int channels, int frequency);

    static std::shared_ptr<AudioClip> Create(std::string clipName, std::vector<float> samples, int channels,
                                             int frequency)
    {
        return std::make_shared<AudioClip>(std::move(clipName), std::move(samples), channels, frequency);
    }

    int Channels() const { return _channels; }
    /// Samples a second, per channel.
    int Frequency() const { return _frequency; }
    /// Frames: samples per channel.
    int Samples() const { return int(_data.size()) / _channels; }
    /// Seconds.
    float Length() const { return float(Samples()) / float(_frequency); }

    std::span<const float> Data() const { return _data; }

private:
    std::vector<float> _data;
    int _channels;
    int _frequency;
};

} // namespace Engine
