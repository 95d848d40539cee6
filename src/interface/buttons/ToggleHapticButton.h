#pragma once

/// The toggle of the haptic switch: with it off, no pulse is felt.

#include "core/data/DataService.h"
#include "interface/buttons/SwitchToggleButton.h"

namespace Orvane::ButtonSystem {

class ToggleHapticButton final
    : public SwitchToggleButton<DataSystem::DataService, &DataSystem::DataService::IsHapticEnabled,
                                &DataSystem::DataService::SetIsHapticEnabled> {};

} // namespace Orvane::ButtonSystem
