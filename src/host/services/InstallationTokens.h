#pragma once

#include "platform/services/InstallationService.h"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Host {

/// The installation service's stand-in: a random token, made once per install and kept in a file of its own that
/// only its owner may read. Each request is answered from a worker thread.
class InstallationTokens final : public Engine::Services::IInstallationService {
public:
    explicit InstallationTokens(std::string path) : _path(std::move(path)) {}
    InstallationTokens(const InstallationTokens&) = delete;
    InstallationTokens& operator=(const InstallationTokens&) = delete;
    ~InstallationTokens() override;

    Engine::CompletionSource<std::string> RequestToken(bool forceRefresh) override;

private:
    /// The kept token, or a new one when there is none or a refresh is asked for.
    std::string Token(bool forceRefresh);

    std::string _path;
    std::mutex _fileLock;
    std::mutex _workersLock;
    std::vector<std::jthread> _workers;
};

} // namespace Host
