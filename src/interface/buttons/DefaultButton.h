#pragma once

/// A button with the standard feedback and nothing of its own.

#include "interface/buttons/BaseButton.h"

namespace Orvane::ButtonSystem {

class DefaultButton final : public BaseButton {};

} // namespace Orvane::ButtonSystem
