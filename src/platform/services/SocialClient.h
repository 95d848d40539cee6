#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine::Services {

/// An event parameter as the social client takes it: a name and a value in its own type.
using SocialValue = std::variant<bool, int, std::int64_t, float, double, std::string>;
using SocialParameters = std::vector<std::pair<std::string, SocialValue>>;

/// The social platform's app-events client. It starts asynchronously, and drops nothing itself: its callers check
/// `IsInitialized`.
class ISocialClient {
public:
    virtual ~ISocialClient() = default;

    virtual bool IsInitialized() const = 0;
    /// `onInitialized` comes on the main thread, whether or not the start succeeded; `onHideApp` whenever the app is
    /// hidden (false) or shown (true).
    virtual void Init(std::function<void()> onInitialized, std::function<void(bool)> onHideApp) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const SocialParameters& parameters) = 0;
};

/// The host's client; without one, a client that never starts.
ISocialClient& Social();

} // namespace Engine::Services
