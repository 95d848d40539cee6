#pragma once

/// The forced-update popup: it tells the player that a newer version is out and sends them to its store page. It has
/// no way to close, so it keeps the game behind it for the rest of the run.

#include "framework/common/abstract/VyraPlatformSpecific.h"
#include "framework/popup/VyraPopup.h"

namespace Engine::Ui {
class Text;
} // namespace Engine::Ui

namespace Orvane::Framework::Main::Scripts::Popup {

class UpdatePopup final : public Framework::Popup::VyraPopup {
public:
    /// Builds the store addresses and fills the message: "{0}" is the product name, "{1}" the latest version, "{2}"
    /// the store's wording on this platform.
    void Init() override;
    /// Opens the store page outside the app.
    void UpdateApp();

    /// Its text is the message template.
    Engine::Ref<Engine::Ui::Text> content;
    Common::Abstract::VyraPlatformSpecificString storeText;
    Common::Abstract::VyraPlatformSpecificString storeUrl;
};

} // namespace Orvane::Framework::Main::Scripts::Popup
