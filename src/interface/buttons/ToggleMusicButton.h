#pragma once

/// The toggle of the music switch: with it off, the music fades out and pauses.

#include "interface/buttons/SwitchToggleButton.h"
#include "interface/music/MusicService.h"

namespace Orvane::ButtonSystem {

class ToggleMusicButton final
    : public SwitchToggleButton<MusicSystem::MusicService, &MusicSystem::MusicService::IsMusicEnabled,
                                &MusicSystem::MusicService::SetIsMusicEnabled> {};

} // namespace Orvane::ButtonSystem
