#pragma once

#include "platform/audio/AudioOutput.h"

#include <memory>
#include <string>
#include <vector>

namespace Host {

/// Plays the engine's mix on a sound device through one streaming source. In loopback mode there is no device:
/// each frame's mix is rendered into memory as it arrives, so that a test can read what a player would hear.
class SoundOutput final : public Engine::IAudioOutput {
public:
    /// The named device, or the system's default one. Without one, a single warning and null: the game plays silent.
    static std::shared_ptr<SoundOutput> Open(const std::string& deviceName = {});
    /// Throws `std::runtime_error` where the library cannot render into memory.
    static std::shared_ptr<SoundOutput> OpenLoopback();

    /// Opens the device and provides it to the running engine as its sound output.
    static void Start(const std::string& deviceName = {});

    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;
    ~SoundOutput() override;

    void Submit(std::span<const float> samples) override;

    /// Loopback only: what was rendered since the last call, stereo frames interleaved at `Audio::MixRate`.
    std::vector<float> TakeRendered();

private:
    struct Device;

    explicit SoundOutput(std::unique_ptr<Device> device);

    /// Takes back the buffers that the device has played.
    void Reclaim();

    std::unique_ptr<Device> _device;
    std::vector<float> _rendered;
};

} // namespace Host
