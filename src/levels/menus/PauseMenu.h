#pragma once

/// The menu of the paused state; its content is authored.

#include "interface/menus/BaseMenu.h"

namespace Orvane::MenuSystem {

class PauseMenu final : public BaseMenu {};

} // namespace Orvane::MenuSystem
