#pragma once

#include "platform/assets/Asset.h"

#include <future>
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

    /// Samples that are still being made, on a worker thread: the first read of them, or of the clip's length, waits
    /// for them. Throws as the other form does for the channels and the rate; samples that do not fill whole frames,
    /// or an error in making them, leave the clip empty, with the error logged.
    AudioClip(std::string clipName, std::shared_future<std::vector<float>> samples, int channels, int frequency);

    static std::shared_ptr<AudioClip> Create(std::string clipName, std::vector<float> samples, int channels,
                                             int frequency)
    {
        return std::make_shared<AudioClip>(std::move(clipName), std::move(samples), channels, frequency);
    }

    static std::shared_ptr<AudioClip> Create(std::string clipName, std::shared_future<std::vector<float>> samples,
                                             int channels, int frequency)
    {
        return std::make_shared<AudioClip>(std::move(clipName), std::move(samples), channels, frequency);
    }

    int Channels() const { return _channels; }
    /// Samples a second, per channel.
    int Frequency() const { return _frequency; }
    /// Frames: samples per channel.
    int Samples() const { return int(Made().size()) / _channels; }
    /// Seconds.
    float Length() const { return float(Samples()) / float(_frequency); }

    std::span<const float> Data() const { return Made(); }
    /// Whether the samples are there, so that reading them does not wait.
    bool IsReady() const;

private:
    /// The check of samples that arrive later, made once for the clip and its copies.
    struct Arrival;

    const std::vector<float>& Made() const;

    std::shared_future<std::vector<float>> _samples;
    std::shared_ptr<Arrival> _arrival;
    int _channels;
    int _frequency;
};

} // namespace Engine
