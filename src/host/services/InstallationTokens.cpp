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
    const std::lock_guard lock(_workersLock);
    _workers.clear();
}

CompletionSource<std::string> InstallationTokens::RequestToken(bool forceRefresh)
{
    CompletionSource<std::string> answer;
    const std::lock_guard lock(_workersLock);
    _workers.emplace_back([this, answer, forceRefresh] {
        try {
            answer.SetResult(Token(forceRefresh));
        } catch (...) {
            answer.SetError(std::current_exception());
        }
    });
    return answer;
}

std::string InstallationTokens::Token(bool forceRefresh)
{
    const std::lock_guard lock(_fileLock);
    if (!forceRefresh && Files::Exists(_path)) {
        std::string kept = Files::Read(_path);
        if (IsToken(kept))
            return kept;
    }
    std::string token = NewToken();
    Files::WriteAtomically(_path, token, Files::Access::OwnerOnly);
    return token;
}

} // namespace Host
