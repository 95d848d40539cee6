#pragma once

/// Tells the player that the device is offline, and closes itself when the connection returns: it looks twice a
/// second while it is open.

#include "interface/popups/BasePopup.h"
#include "platform/Tasks.h"

namespace Orvane::PopupSystem {

class NoInternetPopup final : public BasePopup {
public:
    /// May also be bound to a close button.
    void OnCloseButtonPressed();

protected:
    void PreAppear() override;

private:
    Engine::Task CheckInternet();

    Engine::TaskHandle _internetCheckRoutine;
};

} // namespace Orvane::PopupSystem
