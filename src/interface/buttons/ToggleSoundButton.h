#pragma once

/// The toggle of the sound switch: with it off, no effect plays.

#include "interface/buttons/SwitchToggleButton.h"
#include "interface/sound/SoundService.h"

namespace Orvane::ButtonSystem {

class ToggleSoundButton final
    : public SwitchToggleButton<SoundSystem::SoundService, &SoundSystem::SoundService::IsSoundEnabled,
                                &SoundSystem::SoundService::SetIsSoundEnabled> {};

} // namespace Orvane::ButtonSystem
