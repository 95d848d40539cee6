#pragma once

/// A popup whose content is all authored: a waiting look.

#include "interface/popups/BasePopup.h"

namespace Orvane::PopupSystem {

class LoadingPopup final : public BasePopup {};

} // namespace Orvane::PopupSystem
