#pragma once

#include "platform/object/Event.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine::Services {

/// An event parameter as the app-analytics client takes it: a name and a text.
using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

/// The app-analytics client, with the push-messaging token it may receive.
class IAppAnalyticsClient {
public:
    virtual ~IAppAnalyticsClient() = default;

    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetCollectionEnabled(bool isEnabled) = 0;

    /// Raised on the main thread with a new push-messaging token.
    Event<const std::string&>& OnTokenReceived() { return _onTokenReceived; }

private:
    Event<const std::string&> _onTokenReceived;
};

/// The host's client; without one, a client that drops everything.
IAppAnalyticsClient& AppAnalytics();

} // namespace Engine::Services
