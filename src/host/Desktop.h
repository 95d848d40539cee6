#pragma once

#include "platform/Application.h"

#include <string>

namespace Host {

/// Opens addresses in the desktop's browser and writes the clipboard, through SDL.
class Desktop final : public Engine::IDesktop {
public:
    /// Only http and https addresses: anything else could start a program.
    void OpenUrl(const std::string& url) override;
    void SetClipboard(const std::string& text) override;
};

/// The player's own folder for the save and the preferences, made if missing; empty when SDL cannot say.
std::string UserDataFolder();

} // namespace Host
