#pragma once

/// The framework's page of the debug console: the installation-id popup.

#include "platform/Console.h"

class VyraFrameworkSROptions final : public Engine::OptionContainer {
public:
    std::vector<Engine::Option> Options() override;

    void ShowInstanceIdPopup();
};
