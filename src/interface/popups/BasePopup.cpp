/*
 * Routes a background tap to Disappear and, once the popup has disappeared, schedules the object's
 * destruction 0.1 seconds later.
 */
#include "interface/popups/BasePopup.h"

#include "platform/Ui.h"

namespace Orvane::PopupSystem {

void BasePopup::OnBackgroundTap()
{
    Disappear();
}

void BasePopup::Initialize()
{
    if (backgroundButton)
        backgroundButton->OnClick().Subscribe(*this, [this] { OnBackgroundTap(); });
}

void BasePopup::PostDisappear()
{
    Engine::Destroy(GetGameObject(), 0.1f);
}

} // namespace Orvane::PopupSystem
