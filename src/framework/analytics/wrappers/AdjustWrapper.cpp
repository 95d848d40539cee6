/*
 * Hands start-up, events and ad revenue to the attribution client. Its one piece of state is the
 * settings asset, loaded on first use and then kept for later calls. The two revenue methods that
 * take separate figures share one helper and differ only in the source name they give it.
 */
#include "framework/analytics/wrappers/AdjustWrapper.h"

#include "framework/settings/VyraFrameworkSettings.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/Global.h"
#include "platform/services/AttributionClient.h"

namespace Orvane::Framework::Analytics {

namespace {

struct WrapperState {
    std::shared_ptr<VyraFrameworkSettings> settings;
};

// The currency is fixed, so callers must pass the revenue in US dollars.
void TrackAdRevenue(std::string source, double revenue, const std::string& networkName, const std::string& adUnit,
                    const std::string& placement)
{
    Engine::Services::AdRevenue record;
    record.source = std::move(source);
    record.revenue = revenue;
    record.currency = "USD";
    record.networkName = networkName;
    record.adUnit = adUnit;
    record.placement = placement;
    Engine::Services::Attribution().TrackAdRevenue(record);
}

} // namespace

std::shared_ptr<VyraFrameworkSettings> AdjustWrapper::Settings()
{
    WrapperState& state = Engine::Global<WrapperState>();
    // A load that gives null is not remembered as done: the next call tries again.
    if (!state.settings)
        state.settings = Engine::Resources::Load<VyraFrameworkSettings>("VyraFrameworkSettings");
    return state.settings;
}

void AdjustWrapper::Init()
{
    using Config = Engine::Services::AttributionConfig;
    Config config;
    // Without settings the start still goes ahead, with the token left as the config's own
    // default.
    if (const auto settings = Settings())
        config.appToken = settings->AdjustKeys.AppToken.Value();
    config.environment = Config::Environment::Production;
    config.allowSuppressLogLevel = true;
    config.logLevel = Config::LogLevel::Suppress;
    config.isPreinstallTrackingEnabled = true;
    // Comes last, as the config has to be complete when the client receives it.
    Engine::Services::Attribution().Start(config);
}

// Passes the payload on unread, through the client's overload for a source and a text, so no
// record is filled here.
void AdjustWrapper::TrackMopubAdRevenue(const std::string& payload)
{
    Engine::Services::Attribution().TrackAdRevenue("mopub", payload);
}

void AdjustWrapper::TrackMaxAdRevenue(double revenue, const std::string& networkName, const std::string& adUnit,
                                      const std::string& placement)
{
    TrackAdRevenue("applovin_max_sdk", revenue, networkName, adUnit, placement);
}

void AdjustWrapper::TrackIronsourceAdRevenue(double revenue, const std::string& networkName, const std::string& adUnit,
                                             const std::string& placement)
{
    TrackAdRevenue("ironsource_sdk", revenue, networkName, adUnit, placement);
}

void AdjustWrapper::TrackEvent(const std::string& eventId)
{
    Engine::Services::Attribution().TrackEvent(eventId);
}

std::string AdjustWrapper::GetAdjustDeviceId()
{
    return Engine::Services::Attribution().DeviceId();
}

} // namespace Orvane::Framework::Analytics
