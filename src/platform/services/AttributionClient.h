#pragma once

#include <string>

namespace Engine::Services {

/// How the attribution client is started.
struct AttributionConfig {
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Info, Warn, Error, Suppress };

    std::string appToken;
    Environment environment = Environment::Production;
    bool allowSuppressLogLevel = false;
    LogLevel logLevel = LogLevel::Info;
    bool isPreinstallTrackingEnabled = false;
};

/// Revenue that an advertisement brought, as a mediation network reports it.
struct AdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string networkName;
    std::string adUnit;
    std::string placement;
};

/// The attribution client, which tells where the install came from and what it earned.
class IAttributionClient {
public:
    virtual ~IAttributionClient() = default;

    virtual void Start(const AttributionConfig& config) = 0;
    /// Revenue as a mediation network's own payload.
    virtual void TrackAdRevenue(const std::string& source, const std::string& payload) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
    virtual void TrackEvent(const std::string& eventToken) = 0;
    /// Empty while the attribution service has given none.
    virtual std::string DeviceId() const = 0;
};

/// The host's client; without one, a client that drops everything.
IAttributionClient& Attribution();

} // namespace Engine::Services
