/*
 * Looks up the popup service on each click and shows a new settings popup; without a service the
 * click does nothing.
 */
#include "interface/popups/SettingsButtonHandler.h"

#include "interface/popups/PopupService.h"
#include "interface/popups/SettingsPopup.h"

namespace Orvane::StandardUiComponents {

void SettingsButtonHandler::OnSettingsButtonClick()
{
    if (const Engine::Ref<PopupSystem::PopupService> popups = Vyra::GetService<PopupSystem::PopupService>())
        popups->Show<PopupSystem::SettingsPopup>();
}

} // namespace Orvane::StandardUiComponents
