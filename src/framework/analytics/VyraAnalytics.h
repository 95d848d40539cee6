#pragma once

/// The framework's one entry to the outside analytics services. It starts the product-analytics, social and
/// crash-report clients, reports the install once, turns game starts and results into progression events with the
/// level's play time, and passes named events and user properties on to the clients. Game starts and results that
/// come before `Init` are held, a bounded number of them, and sent in order by `Init`.

#include "framework/analytics/CustomDuration.h"
#include "framework/analytics/EventParameters.h"
#include "framework/analytics/ProgressionData.h"
#include "platform/Application.h"
#include "platform/injection/Container.h"
#include "platform/object/Object.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvane {
class VyraFrameworkSettings;
} // namespace Orvane

namespace Orvane::Framework::ReachLevel {
class ReachLevelHandler;
} // namespace Orvane::Framework::ReachLevel

namespace Orvane::Framework::Analytics {

class ConversionValueHandler;

class VyraAnalytics : public Engine::Injection::ITickable, public Engine::Object {
public:
    static constexpr const char* Tag = "VyraFramework.VyraAnalytics";
    /// Game starts and results held before `Init`; later ones are dropped.
    static constexpr std::size_t MaxHeldReports = 32;

    void Construct(std::shared_ptr<VyraFrameworkSettings> settings,
                   std::shared_ptr<ConversionValueHandler> conversionValueHandler,
                   std::shared_ptr<Framework::ReachLevel::ReachLevelHandler> reachLevelHandler);

    /// Advances every play timer by the frame's game time, while counting.
    void Tick() override;
    virtual void Init(bool consent);
    virtual void OnGameStarted(int levelIndex, const std::string& levelId, const std::string& status);
    virtual void OnGamePlayed(int levelIndex, const std::string& levelId, bool isSuccessful, const std::string& status);
    virtual void SetABDetails(const std::string& keyValue);
    virtual void TrackProgression(const ProgressionData& progressionData);
    virtual void OnImpressionTrackedEvent(const std::string& payload);
    virtual void OnMaxImpressionTracked(double revenue, const std::string& networkName, const std::string& adUnit,
                                        const std::string& placement);
    virtual void OnIronsourceImpressionTracked(double revenue, const std::string& networkName,
                                               const std::string& adUnit, const std::string& placement);
    virtual void OnBannerRefresh();
    virtual void OnInterstitialShown(const std::string& placement);
    virtual void OnRewardedShown(const std::string& placement);
    virtual void OnRewardedComplete(const std::string& placement);
    virtual void TrackEvent(const std::string& eventName, const EventParameters& parameter);
    virtual void TrackEvent(const std::string& eventName);
    virtual void SetUserProperty(const std::string& property, const std::string& value);
    virtual void SetConsent(bool hasConsent);
    virtual void OnApplicationPaused(bool paused);

    /// Starts the attribution client.
    void InitMMP();
    void PrepareGameAnalytics();
    void AddOrUpdatePlatform(Engine::Platform platform, const std::string& gameKey, const std::string& secretKey);
    void RemovePlatform(Engine::Platform platform);

    bool IsInitialized() const { return _durations.has_value(); }
    /// The play timers of the started levels that have no result yet, oldest first.
    const std::vector<CustomDuration>& Durations() const;

private:
    std::shared_ptr<VyraFrameworkSettings> _vyraFrameworkSettings;
    std::shared_ptr<ConversionValueHandler> _conversionValueHandler;
    std::shared_ptr<Framework::ReachLevel::ReachLevelHandler> _reachLevelHandler;
    std::optional<std::vector<CustomDuration>> _durations;
    std::vector<std::function<void()>> _heldReports;
    bool _hasDroppedReports = false;
    bool canCount = false;
};

} // namespace Orvane::Framework::Analytics
