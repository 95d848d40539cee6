#pragma once

/// The framework's remote configuration. Its start sends the first-open user properties, registers the settings'
/// current values as the client's defaults, fetches the remote values (reusing a fetch younger than 3 hours),
/// activates them and writes them into the settings. It also answers the A/B test value.

#include "platform/tasks/Task.h"

#include <memory>
#include <string>

namespace Engine::Injection {
class Container;
} // namespace Engine::Injection

namespace Orvane {
class VyraFrameworkSettings;
} // namespace Orvane

namespace Orvane::Framework::Analytics {
class VyraAnalytics;
} // namespace Orvane::Framework::Analytics

namespace Orvane::Framework::Config {

class VyraRemoteConfig {
public:
    static constexpr const char* TAG = "VyraRemoteConfig";

    void Construct(std::shared_ptr<VyraFrameworkSettings> settings,
                   std::shared_ptr<Analytics::VyraAnalytics> analytics);

    /// Ends early, and well, when the client cannot run; fails with whatever the client or a value's conversion
    /// throws. `consent` changes nothing.
    Engine::Task Init(bool consent);

    /// The fetched value of "ABTestKey" once a fetch has been applied; before that, the settings' own, which is none.
    std::string GetABKeyValue() const;

    /// Waits `duration` seconds of game time, then counts as applied if no fetch was.
    Engine::Task CompleteTimeout(float duration);

    /// Seconds since 1970 in UTC at the first start, as decimal text; "0" until written.
    static std::string FirstOpenTime();
    static void SetFirstOpenTime(const std::string& value);

    static void DebugLog(const std::string& message);

    bool IsInitialized() const { return isInitialized; }

private:
    std::shared_ptr<VyraFrameworkSettings> _settings;
    std::shared_ptr<Analytics::VyraAnalytics> _analytics;
    bool isInitialized = false;
};

/// Binds the remote configuration.
class RemoteConfigInstaller {
public:
    static void Install(Engine::Injection::Container& container);
};

} // namespace Orvane::Framework::Config
