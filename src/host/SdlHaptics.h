#pragma once

#include "platform/Haptics.h"

#include <memory>

namespace Host {

/// Haptic pulses on the first haptic device that SDL finds, as rumbles of a strength and a length for each kind.
class SdlHaptics final : public Engine::IHaptics {
public:
    /// Null where there is no such device: pulses then do nothing.
    static std::shared_ptr<SdlHaptics> Open();
    /// Opens the device and provides it to the running engine, where there is one.
    static void Start();

    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;
    ~SdlHaptics() override;

    void Pulse(Engine::HapticKind kind) override;
    void Stop() override;

private:
    struct Device;

    explicit SdlHaptics(std::unique_ptr<Device> device);

    std::unique_ptr<Device> _device;
};

} // namespace Host
