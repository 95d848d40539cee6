/*
 * Runs the framework's start-up as a coroutine and holds the services it works with. The order is
 * Construct, which stores the services, then Awake, which publishes the handler, then Start, which
 * launches Initialize. Initialize uses analytics, remote configuration and settings without
 * testing them, so Construct must have supplied all three. Pause messages and tracking results
 * arrive apart from that sequence and are passed on to listeners and analytics.
 */
#include "framework/VyraFrameworkHandler.h"

#include "framework/VyraFramework.h"
#include "framework/VyraVersionUtils.h"
#include "framework/analytics/VyraAnalytics.h"
#include "framework/apptracking/AppTrackingService.h"
#include "framework/common/VyraLog.h"
#include "framework/config/VyraRemoteConfig.h"
#include "framework/data/VyraFrameworkData.h"
#include "framework/popup/PopupInstanceId.h"
#include "framework/popup/UpdatePopup.h"
#include "framework/popup/VyraPopupHandler.h"
#include "framework/settings/VyraFrameworkSettings.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Tasks.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scenes.h"

namespace Orvane::Framework {

namespace {

constexpr double RemoteConfigSeconds = 5;

} // namespace

void VyraFrameworkHandler::Construct(std::shared_ptr<VyraFrameworkSettings> frameworkSettings,
                                     std::shared_ptr<Analytics::VyraAnalytics> vyraAnalytics,
                                     std::shared_ptr<Config::VyraRemoteConfig> remoteConfig,
                                     Popup::VyraPopupHandler* vyraPopupHandler,
                                     std::shared_ptr<AppTracking::AppTrackingService> appTrackingService)
{
    _frameworkSettings = std::move(frameworkSettings);
    _analyticsService = std::move(vyraAnalytics);
    _remoteService = std::move(remoteConfig);
    // A plain pointer, unlike the shared ones around it: the handler does not own the popup
    // handler, and it may be null.
    _popupHandler = vyraPopupHandler;
    _appTrackingService = std::move(appTrackingService);
}

void VyraFrameworkHandler::InjectFrom(Engine::Injection::Container& container)
{
    container.Call(*this, &VyraFrameworkHandler::Construct);
}

void VyraFrameworkHandler::SetLoadingProgress(float progress)
{
    // The reporter is made in Awake, so progress reported earlier is dropped.
    if (_loadingProgress)
        _loadingProgress->Report(progress);
}

void VyraFrameworkHandler::Awake()
{
    _isInitialized = false;
    // The root is passed, not this object, so the whole tree that the handler sits in outlives a
    // scene change.
    Engine::Scenes::KeepAcrossLoads(GetTransform().Root().GetGameObject());
    _loadingProgress = std::make_unique<Common::ProgressReporter>();
    if (_frameworkSettings)
        Common::VyraLog::SetLogLevel(_frameworkSettings->LogLevel);
    // This must come before Init, which returns without subscribing to the pause event when the
    // facade has no handler.
    VyraFramework::SetFrameworkHandler(*this);
    VyraFramework::Init();
}

void VyraFrameworkHandler::Start()
{
    Engine::StartTask(*this, Initialize());
}

Engine::Task VyraFrameworkHandler::Initialize()
{
    // The flag is set at the end of a completed start-up, so this stops a run that begins after
    // that point.
    if (_isInitialized)
        co_return;
    _analyticsService->InitMMP();
    SetLoadingProgress(0.2f);
    // Counted before the wait below, so a session is counted even when the fetch times out or an
    // update is demanded.
    Data::VyraFrameworkData::SetSessionCount(Data::VyraFrameworkData::SessionCount() + 1);

    // The fetch is never cancelled: one that ends late still writes its values into the settings.
    const Engine::TaskStatus remote = co_await Engine::Timeout(_remoteService->Init(true), RemoteConfigSeconds);
    // Running means that the 5 seconds passed with the fetch still under way. Neither outcome ends
    // the start-up: it goes on with the values the settings hold by then.
    if (remote == Engine::TaskStatus::Running || remote == Engine::TaskStatus::Failed)
        Engine::Log::Info("Remote Config Time-out");
    SetLoadingProgress(0.4f);

    // The scene name is tested first, so outside the main scene the versions are not compared and
    // the start-up goes on even with an older app.
    if (Engine::Scenes::Active().Name() != MainSceneName || IsVersionUpToDate()) {
        // Runs ahead of the analytics Init so that the A/B details are already set when analytics
        // start.
        OnConfigFetched();
        _analyticsService->Init(true);
        SetLoadingProgress(0.5f);
        SetLoadingProgress(1.0f);
        _isInitialized = true;
    } else if (_popupHandler) {
        // The start-up ends here for an outdated app: analytics Init is not reached, progress
        // stays at 0.4 and IsInitialized stays false.
        _popupHandler->Show<Main::Scripts::Popup::UpdatePopup>(0);
    } else {
        Engine::Log::Error("The app is older than its latest version {}, and there is no popup handler to say so",
                           _frameworkSettings->LatestAppVersion());
    }
}

void VyraFrameworkHandler::OnConfigFetched()
{
    Engine::Log::Info("Config Fetched");
    _analyticsService->SetABDetails(_remoteService->GetABKeyValue());
    Data::VyraFrameworkData::Save();
}

bool VyraFrameworkHandler::IsVersionUpToDate() const
{
    // The comparison gives 1 when the configured version is the newer one. With 2.1.0 configured
    // and 2.0.9 installed the result is 1, so this is false; with 1.4 and 1.4.0 it is 0, so this
    // is true. An empty version on either side also gives 0 and blocks nobody.
    return VyraVersionUtils::CompareVersions(_frameworkSettings->LatestAppVersion(),
                                             Engine::Application::Info().version) <= 0;
}

void VyraFrameworkHandler::ShowInstanceIdPopup()
{
    if (_popupHandler)
        _popupHandler->Show<Main::Scripts::Popup::PopupInstanceId>(0);
    else
        Engine::Log::Error("There is no popup handler to show the installation id");
}

void VyraFrameworkHandler::OnApplicationPauseAds(bool pause)
{
    if (onApplicationPaused.HasListeners())
        onApplicationPaused.Raise(pause);
    // Tested here, unlike in Initialize, so a pause that arrives before the services are handed
    // over still reaches the listeners.
    if (_analyticsService)
        _analyticsService->OnApplicationPaused(pause);
}

void VyraFrameworkHandler::OnTrackingResult(AppTracking::Data::AppTrackingResult result)
{
    Analytics::ProgressionData data;
    data.progressionStatus = Analytics::ProgressionStatus::Complete;
    // The result is sent twice, as its text here and as its number in the integer value below, so
    // the numbering of the enum is part of what analytics receive.
    data.statusValue = std::string(AppTracking::Data::ToString(result));
    data.progression01 = "tracking";
    data.progression01IntValue = int(result);
    _analyticsService->TrackProgression(data);
}

} // namespace Orvane::Framework
