#pragma once

/// Marks the full-screen menus among the panels, for the menu service to find them.

#include "interface/panels/IPanel.h"

namespace Orvane::MenuSystem {

class IMenu : public virtual PanelSystem::IPanel {};

} // namespace Orvane::MenuSystem
