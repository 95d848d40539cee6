#pragma once

#include <span>

namespace Engine {

namespace Audio {

/// The engine mixes at this rate, in stereo, whatever the device: play state is counted in these frames.
inline constexpr int MixRate = 48000;
inline constexpr int MixChannels = 2;

} // namespace Audio

/// The device's part, filled in by a host: it plays the engine's mix. Without one, sources play on unheard.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;

    /// The sound of one frame: stereo frames at `Audio::MixRate`, the channels interleaved, each sample from -1 to 1.
    /// The next call carries on where this one ends.
    virtual void Submit(std::span<const float> samples) = 0;
};

} // namespace Engine
