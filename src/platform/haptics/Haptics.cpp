/*
 * Passes haptic calls to the globally registered device, and does nothing when there is none.
 */
#include "platform/Haptics.h"

#include "platform/runtime/Global.h"

namespace Engine::Haptics {

namespace {

struct Switch {
    bool isEnabled = true;
};

} // namespace

bool IsEnabled()
{
    return Global<Switch>().isEnabled;
}

void SetEnabled(bool isEnabled)
{
    Global<Switch>().isEnabled = isEnabled;
}

void Pulse(HapticKind kind)
{
    if (IHaptics* device = FindGlobal<IHaptics>(); device && IsEnabled())
        device->Pulse(kind);
}

void Stop()
{
    // Does not ask the switch, so a stop still reaches the device after haptics are disabled.
    if (IHaptics* device = FindGlobal<IHaptics>())
        device->Stop();
}

} // namespace Engine::Haptics
