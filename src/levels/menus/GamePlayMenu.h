#pragma once

/// The menu of the playing state; its content is authored.

#include "interface/menus/BaseMenu.h"

namespace Orvane::MenuSystem {

class GamePlayMenu final : public BaseMenu {};

} // namespace Orvane::MenuSystem
