#pragma once

/// The persistent framework object. It outlives every scene, publishes itself to `VyraFramework`, and runs the
/// start-up: attribution, the session count, remote configuration for at most 5 seconds, the forced-update check and
/// the analytics start. Nothing waits for it; the game's own scenes load beside it.

#include "framework/apptracking/AppTrackingData.h"
#include "framework/common/ProgressReporter.h"
#include "platform/injection/Container.h"
#include "platform/object/Event.h"
#include "platform/scene/Component.h"
#include "platform/tasks/Task.h"

#include <climits>
#include <memory>

namespace Orvane {
class VyraFrameworkSettings;
} // namespace Orvane

namespace Orvane::Framework {

namespace Analytics {
class VyraAnalytics;
} // namespace Analytics
namespace AppTracking {
class AppTrackingService;
} // namespace AppTracking
namespace Config {
class VyraRemoteConfig;
} // namespace Config
namespace Popup {
class VyraPopupHandler;
} // namespace Popup

class VyraFrameworkHandler : public Engine::Component, public Engine::Injection::IInjectable {
public:
    /// Its start comes after that of every other component that starts in the same frame.
    static constexpr int ExecutionOrder = INT_MAX;
    static constexpr const char* MainSceneName = "VyraMainScene";

    /// Hands over what the framework's container binds, before the creation step. The popup handler may be missing;
    /// it lives as long as the container does.
    void Construct(std::shared_ptr<VyraFrameworkSettings> frameworkSettings,
                   std::shared_ptr<Analytics::VyraAnalytics> vyraAnalytics,
                   std::shared_ptr<Config::VyraRemoteConfig> remoteConfig, Popup::VyraPopupHandler* vyraPopupHandler,
                   std::shared_ptr<AppTracking::AppTrackingService> appTrackingService);
    void InjectFrom(Engine::Injection::Container& container) override;

    const std::shared_ptr<VyraFrameworkSettings>& FrameworkSettings() const { return _frameworkSettings; }
    const std::shared_ptr<Analytics::VyraAnalytics>& AnalyticsService() const { return _analyticsService; }
    const std::shared_ptr<Config::VyraRemoteConfig>& RemoteService() const { return _remoteService; }
    const std::shared_ptr<AppTracking::AppTrackingService>& AppTrackingService() const { return _appTrackingService; }
    Popup::VyraPopupHandler* PopupHandler() const { return _popupHandler; }

    /// True once the start-up has passed the forced-update check and started analytics.
    bool IsInitialized() const { return _isInitialized; }

    /// 0.2 once attribution has started, 0.4 after remote configuration, 1.0 at the end.
    float LoadingProgress() const { return _loadingProgress ? _loadingProgress->Value() : 0; }
    void SetLoadingProgress(float progress);
    Common::ProgressReporter* progressReport() const { return _loadingProgress.get(); }

    /// Keeps its object across scene loads, applies the settings' log level and publishes itself to the facade.
    void Awake() override;
    /// Starts `Initialize`, which runs on by itself.
    void Start() override;
    void OnApplicationPause(bool isPaused) override { OnApplicationPauseAds(isPaused); }

    /// The start-up; a second run after it has finished does nothing.
    Engine::Task Initialize();
    void OnConfigFetched();
    /// Whether the remotely configured latest version is not newer than the app's.
    bool IsVersionUpToDate() const;
    void ShowInstanceIdPopup();
    void OnApplicationPauseAds(bool pause);
    void OnTrackingResult(AppTracking::Data::AppTrackingResult result);

    /// Raised when the application goes to the background (true) or comes back (false).
    Engine::Event<bool> onApplicationPaused;

private:
    std::shared_ptr<VyraFrameworkSettings> _frameworkSettings;
    std::shared_ptr<Analytics::VyraAnalytics> _analyticsService;
    std::shared_ptr<Config::VyraRemoteConfig> _remoteService;
    Popup::VyraPopupHandler* _popupHandler = nullptr;
    std::shared_ptr<AppTracking::AppTrackingService> _appTrackingService;
    std::unique_ptr<Common::ProgressReporter> _loadingProgress;
    bool _isInitialized = false;
};

} // namespace Orvane::Framework
