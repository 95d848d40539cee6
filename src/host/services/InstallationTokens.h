#pragma once

#include "platform/services/InstallationService.h"

#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace Host {

/// The installation service's stand-in: a random token, made once per install and kept in a file of its own that
/// only its owner may read. Requests are answered in order by a worker thread that runs while there are any: the
/// next request, or the end of the service, joins a worker that has run out of them.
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

    struct Request {
        Engine::CompletionSource<std::string> answer;
        bool forceRefresh = false;
    };

    /// The worker's body: answers requests until there are none left.
    void Serve();

    std::string _path;
    std::mutex _lock;
    std::deque<Request> _requests;
    /// Whether the worker still takes requests; once it stops, it touches nothing of the service.
    bool _isServing = false;
    std::thread _worker;
};

} // namespace Host
