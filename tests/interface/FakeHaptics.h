/*
 * Takes the place of the device's haptics and counts pulses by kind; install it before the pulses
 * that a test wants to count.
 */
#pragma once

#include "platform/Haptics.h"
#include "platform/runtime/Global.h"

#include <map>
#include <memory>

namespace Testing {

/// Counts the pulses that reach the device, by kind.
class FakeHaptics final : public Engine::IHaptics {
public:
    static FakeHaptics& Install()
    {
        auto device = std::make_shared<FakeHaptics>();
        // Taken before the move empties the pointer; the global must keep the device alive.
        FakeHaptics& installed = *device;
        Engine::ProvideGlobal<Engine::IHaptics>(std::move(device));
        return installed;
    }

    void Pulse(Engine::HapticKind kind) override { ++pulses[kind]; }
    void Stop() override {}

    std::map<Engine::HapticKind, int> pulses;
};

} // namespace Testing
