#pragma once

/// A toggle with the standard feedback and nothing of its own. It starts off, with its look as authored.

#include "interface/buttons/BaseToggleButton.h"

namespace Orvane::ButtonSystem {

class DefaultToggleButton final : public BaseToggleButton {};

} // namespace Orvane::ButtonSystem
