#pragma once

/// A debugging aid: shows the installation token of the app-analytics client, and copies it to the clipboard.

#include "framework/popup/VyraPopup.h"

#include <string>

namespace Engine::Ui {
class Text;
} // namespace Engine::Ui

namespace Orvane::Framework::Main::Scripts::Popup {

class PopupInstanceId final : public Framework::Popup::VyraPopup {
public:
    /// Asks for the token, which is shown once it comes. A token that comes after the popup has closed is dropped.
    void Init() override;
    /// Copies the token and closes; nothing before the token has come.
    void CopyText();

    Engine::Ref<Engine::Ui::Text> contentText;
    /// The token, once it has come.
    std::string text;
    /// What the copy puts on the clipboard.
    std::string textEditor;

private:
    Engine::Task ReceiveToken();
};

} // namespace Orvane::Framework::Main::Scripts::Popup
