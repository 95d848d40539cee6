#pragma once

/// Short vibrations of the device, switched on and off as a whole. A host provides `IHaptics` as a global; without one
/// a pulse does nothing.

namespace Engine {

enum class HapticKind { Selection, Warning, SoftImpact };

/// The device's part, filled in by a host.
class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void Pulse(HapticKind kind) = 0;
    /// Ends the vibrations that are playing.
    virtual void Stop() = 0;
};

namespace Haptics {

/// On at the start.
bool IsEnabled();
void SetEnabled(bool isEnabled);

/// Nothing happens while haptics are off.
void Pulse(HapticKind kind);
void Stop();

} // namespace Haptics

} // namespace Engine
