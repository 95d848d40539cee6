/*
 * Runs the remote configuration from first-open tracking to applied settings, against a timeout
 * that may finish first. `Init` and `CompleteTimeout` share one flag, `isInitialized`: whichever
 * gets there first sets it, and the other only logs that it came late. `Construct` has to run
 * before either `Init` or `GetABKeyValue`, since both read the settings it stores. The settings
 * serve twice in `Init`, first as the source of the client's defaults and then as the target of
 * the activated values.
 */
#include "framework/config/VyraRemoteConfig.h"

#include "framework/analytics/VyraAnalytics.h"
#include "framework/analytics/wrappers/AdjustWrapper.h"
#include "framework/analytics/wrappers/FirebaseWrapper.h"
#include "framework/common/VyraLog.h"
#include "framework/data/VyraFrameworkData.h"
#include "framework/settings/VyraFrameworkSettings.h"
#include "framework/settings/VyraFrameworkSettingsRemoteConfigExtension.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Tasks.h"
#include "platform/Time.h"
#include "platform/injection/Container.h"
#include "platform/services/RemoteConfigClient.h"

#include <cmath>

namespace Orvane::Framework::Config {

namespace {

namespace Bridge = Settings::Extensions::VyraFrameworkSettingsRemoteConfigExtension;

const std::string FirstOpenTimeKey = "Orvane.Framework.Config.FirstOpenTime";
const std::string ABTestKey = "ABTestKey";

/// The fields' values as the client takes its defaults: texts, whole numbers, numbers and booleans.
Engine::Services::DefaultValues Defaults(const VyraFrameworkSettings& settings)
{
    Engine::Services::DefaultValues defaults;
    for (const auto& [key, value] : Bridge::GetConfigValues(settings)) {
        std::visit(
            [&, &key = key](const auto& held) {
                using Held = std::decay_t<decltype(held)>;
                // Some field types have no place of their own among the defaults, so they are
                // widened: a char 'x' becomes the text "x", an int 64 bits wide and a float a
                // double. The other types pass unchanged.
                if constexpr (std::is_same_v<Held, char>)
                    defaults.emplace_back(key, std::string(1, held));
                else if constexpr (std::is_same_v<Held, int>)
                    defaults.emplace_back(key, std::int64_t(held));
                else if constexpr (std::is_same_v<Held, float>)
                    defaults.emplace_back(key, double(held));
                else
                    defaults.emplace_back(key, held);
            },
            value);
    }
    return defaults;
}
constexpr auto FetchCacheExpiration = std::chrono::hours(3);

} // namespace

void VyraRemoteConfig::Construct(std::shared_ptr<VyraFrameworkSettings> settings,
                                 std::shared_ptr<Analytics::VyraAnalytics> analytics)
{
    _settings = std::move(settings);
    _analytics = std::move(analytics);
}

Engine::Task VyraRemoteConfig::Init(bool /*consent*/)
{
    // Read once, so that the time, the version, the event and the "isNewUser" property agree
    // within this run. It has to happen before `VyraFrameworkData::Save`, after which a first
    // launch can no longer be told apart.
    const bool isNewUser = Data::VyraFrameworkData::IsNewUser();
    if (isNewUser)
        SetFirstOpenTime(std::to_string(std::int64_t(std::floor(Engine::Time::UnixNow()))));
    // Sent on every start, read back from the preferences, so a returning player reports the time
    // stored at the first start.
    FirebaseWrapper::SetUserProperty("custom_first_open_time", FirstOpenTime());
    FirebaseWrapper::SetUserProperty("adjust_device_id", Analytics::AdjustWrapper::GetAdjustDeviceId());
    if (isNewUser) {
        FirebaseWrapper::SetUserProperty("custom_first_open_version", Engine::Application::Info().version);
        _analytics->TrackEvent("custom_first_open");
    }
    FirebaseWrapper::SetUserProperty("isNewUser", isNewUser ? "1" : "0");

    Engine::Services::IRemoteConfigClient& client = Engine::Services::RemoteConfig();
    const Engine::Services::DependencyStatus status = co_await client.CheckDependencies();
    // Leaves `isInitialized` false, so in this case only `CompleteTimeout` can set it.
    if (status != Engine::Services::DependencyStatus::Available)
        co_return;
    FirebaseWrapper::SetIsEnabled(true);
    // The defaults are taken before `SetConfigValues` below overwrites the fields they come from.
    co_await client.SetDefaults(Defaults(*_settings));
    co_await client.Fetch(FetchCacheExpiration);
    co_await client.Activate();
    // The values are written even when the timeout has already set the flag, so settings can still
    // change after the game has gone on. If a conversion throws here, the flag is left as it was.
    Bridge::SetConfigValues(*_settings);
    if (isInitialized)
        Engine::Log::Info("Completed by Fetch but Game is already started!");
    else
        isInitialized = true;
}

std::string VyraRemoteConfig::GetABKeyValue() const
{
    // The timeout sets this flag too, so from then on the client is asked even if no fetch has
    // finished.
    if (isInitialized)
        return Engine::Services::RemoteConfig().GetValue(ABTestKey).StringValue();
    for (const ConfigDetails& details : Bridge::GetDefaultConfigDetails(*_settings)) {
        if (details.Key == ABTestKey)
            return details.Value;
    }
    return {};
}

Engine::Task VyraRemoteConfig::CompleteTimeout(float duration)
{
    co_await Engine::Seconds(duration);
    // The flag is looked at only after the wait, because `Init` may have set it in the meantime.
    if (isInitialized) {
        Engine::Log::Info("Completed by Timeout but Game is already fetched!");
    } else {
        Engine::Log::Info("Completed by Timeout!");
        isInitialized = true;
    }
}

std::string VyraRemoteConfig::FirstOpenTime()
{
    return Engine::Preferences::GetString(FirstOpenTimeKey, "0");
}

void VyraRemoteConfig::SetFirstOpenTime(const std::string& value)
{
    Engine::Preferences::SetString(FirstOpenTimeKey, value);
}

void VyraRemoteConfig::DebugLog(const std::string& message)
{
    Common::VyraLog::Log(TAG, message);
}

void RemoteConfigInstaller::Install(Engine::Injection::Container& container)
{
    container.Bind<VyraRemoteConfig>().AsSingle();
}

} // namespace Orvane::Framework::Config
