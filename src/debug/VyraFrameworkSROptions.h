#pragma once

/// The framework's page of the debug console: the installation-id popup.

#include "platform/Console.h"

#include <memory>
#include <string>
#include <vector>

class VyraFrameworkSROptions final : public Engine::OptionContainer {
public:
    /// The one that the console is given: made on the first read and kept for the run.
    static const std::shared_ptr<VyraFrameworkSROptions>& Instance();
    /// Scenes left behind, kept for the run; nothing reads them yet.
    static std::vector<std::string>& _previousScenes();

    std::vector<Engine::Option> Options() override;

    void ShowInstanceIdPopup();
};
