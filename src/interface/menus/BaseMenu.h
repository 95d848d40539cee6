#pragma once

/// The base of the full-screen menus: a panel that the menu service finds.

#include "interface/menus/IMenu.h"
#include "interface/panels/BasePanel.h"

namespace Orvane::MenuSystem {

class BaseMenu : public PanelSystem::BasePanel, public IMenu {};

} // namespace Orvane::MenuSystem
