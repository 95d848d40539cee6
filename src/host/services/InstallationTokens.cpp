/*
 * Hands out one random token from a file, doing the file work on a worker thread so that callers
 * do not wait for it. RequestToken queues a request and starts a worker if none is serving; Serve
 * empties the queue and stops. The lock guards the queue, the flag and the thread handle, but is
 * not held while a token is read or made.
 */
#include "host/services/InstallationTokens.h"

#include "platform/Files.h"

#include <fmt/format.h>

#include <array>
#include <random>

using namespace Engine;

namespace Host {

namespace {

constexpr std::size_t TokenLength = 32;

bool IsToken(std::string_view text)
{
    return text.size() == TokenLength && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Each draw adds eight digits, so four make 32. The zero padding matters: 0xab must become
// 000000ab, or the length would not come out even.
std::string NewToken()
{
    std::random_device device;
    std::string token;
    while (token.size() < TokenLength)
        token += fmt::format("{:08x}", std::uint32_t(device()));
    return token;
}

} // namespace

InstallationTokens::~InstallationTokens()
{
    std::thread worker;
    {
        // The handle is taken out under the lock but joined without it, because Serve needs the
        // lock to finish the queue.
        const std::lock_guard lock(_lock);
        worker = std::move(_worker);
    }
    // The worker answers what is queued before it ends.
    if (worker.joinable())
        worker.join();
}

CompletionSource<std::string> InstallationTokens::RequestToken(bool forceRefresh)
{
    CompletionSource<std::string> answer;
    const std::lock_guard lock(_lock);
    _requests.push_back({answer, forceRefresh});
    if (!_isServing) {
        // A worker that has stopped serving has no more to do than return, so joining it here is brief.
        if (_worker.joinable())
            _worker.join();
        try {
            // It waits for the lock until the flag is set.
            _worker = std::thread([this] { Serve(); });
            _isServing = true;
        } catch (...) {
            // No worker was serving, so the request just added is the last in the queue. Left
            // there, it would be answered a second time by a later worker.
            _requests.pop_back();
            answer.SetError(std::current_exception());
        }
    }
    return answer;
}

void InstallationTokens::Serve()
{
    while (true) {
        Request request;
        {
            const std::lock_guard lock(_lock);
            if (_requests.empty()) {
                // Cleared under the same lock that found the queue empty, so a new request either
                // is seen by this worker or starts another.
                _isServing = false;
                return;
            }
            request = std::move(_requests.front());
            _requests.pop_front();
        }
        try {
            request.answer.SetResult(Token(request.forceRefresh));
        } catch (...) {
            request.answer.SetError(std::current_exception());
        }
    }
}

std::string InstallationTokens::Token(bool forceRefresh)
{
    if (!forceRefresh && Files::Exists(_path)) {
        std::string kept = Files::Read(_path);
        // A file with anything but 32 lower-case hex digits counts as no token and is replaced.
        if (IsToken(kept))
            return kept;
    }
    std::string token = NewToken();
    Files::WriteAtomically(_path, token, Files::Access::OwnerOnly);
    return token;
}

} // namespace Host
