#pragma once

/// The base of every popup: a panel made from a template each time it is shown, that closes when its background is
/// tapped and destroys itself once it has disappeared.

#include "interface/panels/BasePanel.h"
#include "interface/popups/IPopup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Orvane::PopupSystem {

class BasePopup : public PanelSystem::BasePanel, public IPopup {
public:
    /// Authored: the look behind the content, and the button over it that closes the popup, if any.
    Engine::Ref<Engine::Ui::Image> background;
    Engine::Ref<Engine::Ui::Button> backgroundButton;

    /// Disappears.
    virtual void OnBackgroundTap();

protected:
    void Initialize() override;
    /// The object goes a moment after the disappear, which has left the registry by then.
    void PostDisappear() override;
};

} // namespace Orvane::PopupSystem
