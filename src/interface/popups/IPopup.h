#pragma once

/// Marks the panels that are popups, by which the popup service finds them in the panel registry.

#include "interface/panels/IPanel.h"

namespace Orvane::PopupSystem {

class IPopup : public virtual PanelSystem::IPanel {};

} // namespace Orvane::PopupSystem
