#pragma once

#include <functional>
#include <string>

namespace Engine::Services {

/// The device's answer: the identifier, whether the user allows tracking with it, and an error text when none came.
using AdvertisingIdentifierCallback =
    std::function<void(const std::string& identifier, bool isTrackingEnabled, const std::string& error)>;

/// The operating system's advertising identifier.
class IAdvertisingIdentifier {
public:
    virtual ~IAdvertisingIdentifier() = default;

    /// Answers on the main thread, at the earliest in the next frame.
    virtual void Request(AdvertisingIdentifierCallback callback) = 0;
};

/// The host's; without one, a device that has no identifier to give.
IAdvertisingIdentifier& AdvertisingIdentifier();

} // namespace Engine::Services
