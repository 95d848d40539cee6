#pragma once

/// The popup that the settings button opens; its switches are authored in its template.

#include "interface/popups/BasePopup.h"

namespace Orvane::PopupSystem {

class SettingsPopup final : public BasePopup {
public:
    /// Bound to a button of the popup. Nothing is tracked that could be withdrawn.
    void OnWithdrawConsentButtonPressed() {}
};

} // namespace Orvane::PopupSystem
