#pragma once

#include "platform/tasks/CompletionSource.h"

#include <string>

namespace Engine::Services {

/// The app-analytics client's installation service: a token that names this installation.
class IInstallationService {
public:
    virtual ~IInstallationService() = default;

    /// Settled from a worker thread, with the token or an error; `forceRefresh` asks for a new one.
    virtual CompletionSource<std::string> RequestToken(bool forceRefresh) = 0;
};

/// The host's service; without one, requests fail.
IInstallationService& Installations();

} // namespace Engine::Services
