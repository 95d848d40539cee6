#pragma once

#include "platform/Application.h"

#include <string>
#include <vector>

namespace Engine::Services {

enum class ProgressionStatus { Start, Complete, Fail };

/// The keys of the product-analytics client for one platform.
struct ProductAnalyticsPlatform {
    Platform platform = Platform::Android;
    std::string gameKey;
    std::string secretKey;
};

/// What the product-analytics client is configured with before it starts.
struct ProductAnalyticsSettings {
    std::vector<ProductAnalyticsPlatform> platforms;
    bool infoLogBuild = true;
    bool infoLogEditor = true;
};

/// The product-analytics client, which reports the player's progress through the game.
class IProductAnalyticsClient {
public:
    virtual ~IProductAnalyticsClient() = default;

    ProductAnalyticsSettings& Settings() { return _settings; }

    /// Starts with the keys of the running platform.
    virtual void Initialize() = 0;
    virtual void AddProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                     const std::string& progression02, const std::string& progression03) = 0;
    virtual void SetEnabledEventSubmission(bool isEnabled) = 0;

private:
    ProductAnalyticsSettings _settings;
};

/// The host's client; without one, a client that drops everything.
IProductAnalyticsClient& ProductAnalytics();

} // namespace Engine::Services
