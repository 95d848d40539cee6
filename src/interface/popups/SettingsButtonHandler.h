#pragma once

/// Opens the settings popup from the button it is bound to.

#include "platform/scene/Component.h"

namespace Orvane::StandardUiComponents {

class SettingsButtonHandler final : public Engine::Component {
public:
    void OnSettingsButtonClick();
};

} // namespace Orvane::StandardUiComponents
