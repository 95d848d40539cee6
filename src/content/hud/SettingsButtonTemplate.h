#pragma once

/// The round gear button in the upper left corner of the game that opens the settings popup.

#include "interface/buttons/DefaultButton.h"
#include "platform/scene/Template.h"

namespace Orvane::Content {

Engine::Template<ButtonSystem::DefaultButton> SettingsButtonTemplate();

} // namespace Orvane::Content
