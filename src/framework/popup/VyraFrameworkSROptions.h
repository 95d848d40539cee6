#pragma once

/// The framework's page of the debug console: one action, which opens the installation-id popup.

#include <string>
#include <vector>

class VyraFrameworkSROptions {
public:
    static constexpr const char* ShowInstanceIdCategory = "Show InstanceId";

    /// Made on first use, and kept.
    static VyraFrameworkSROptions& Instance();

    void ShowInstanceIdPopup();

private:
    /// Nothing reads it.
    std::vector<std::string> _previousScenes;
};
