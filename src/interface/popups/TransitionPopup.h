#pragma once

/// A popup whose content is all authored: a cover between two screens.

#include "interface/popups/BasePopup.h"

namespace Orvane::PopupSystem {

class TransitionPopup final : public BasePopup {};

} // namespace Orvane::PopupSystem
