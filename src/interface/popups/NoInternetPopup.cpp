/*
 * Starts a polling routine as the popup appears, and stops it when the network is reachable or the
 * close button is pressed.
 */
#include "interface/popups/NoInternetPopup.h"

#include "core/application/ApplicationService.h"

namespace Orvane::PopupSystem {

void NoInternetPopup::OnCloseButtonPressed()
{
    Disappear();
    _internetCheckRoutine.Stop();
}

void NoInternetPopup::PreAppear()
{
    BasePopup::PreAppear();
    _internetCheckRoutine = StartRoutine(CheckInternet());
}

Engine::Task NoInternetPopup::CheckInternet()
{
    while (true) {
        // The wait comes first, so the popup does not close itself within its first half second.
        co_await Engine::Seconds(0.5);
        if (ApplicationSystem::ApplicationService::HasInternetReachability()) {
            OnCloseButtonPressed();
            co_return;
        }
    }
}

} // namespace Orvane::PopupSystem
