/*
 * Game starts and results flow through here in three steps: a start opens a play timer, Tick
 * advances it, and the matching result takes it out and reads its time. Both ends fill a
 * ProgressionData that TrackProgression sends as a named event and as a product-analytics
 * progression. The optional timer list doubles as the "initialized" flag: while it is empty of a
 * value, starts and results are stored as closures, which Init replays. Construct has to run
 * before Init, as the settings and helpers are used without a null check.
 */
#include "framework/analytics/VyraAnalytics.h"

#include "framework/analytics/ConversionValueHandler.h"
#include "framework/analytics/wrappers/AdjustWrapper.h"
#include "framework/analytics/wrappers/FacebookWrapper.h"
#include "framework/analytics/wrappers/FirebaseCrashlyticsWrapper.h"
#include "framework/analytics/wrappers/FirebaseWrapper.h"
#include "framework/common/VyraLog.h"
#include "framework/data/VyraFrameworkData.h"
#include "framework/reachlevel/ReachLevelHandler.h"
#include "framework/settings/VyraFrameworkSettings.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/services/AppAnalyticsClient.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/ProductAnalyticsClient.h"

#include <algorithm>
#include <cctype>

namespace Orvane::Framework::Analytics {

namespace {

using Common::VyraLog;

const std::string NewInstallSentKey = "NewInstallSentKey";

// Empty text counts as blank too, since all_of holds for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative values, which plain char can give for
// non-ASCII bytes.
bool IsBlank(const std::string& text)
{
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c); });
}

// Maps by name, so the two enums need not share their numbering.
Engine::Services::ProgressionStatus ForProductAnalytics(ProgressionStatus status)
{
    switch (status) {
    case ProgressionStatus::Start: return Engine::Services::ProgressionStatus::Start;
    case ProgressionStatus::Complete: return Engine::Services::ProgressionStatus::Complete;
    case ProgressionStatus::Fail: return Engine::Services::ProgressionStatus::Fail;
    }
    return Engine::Services::ProgressionStatus::Start;
}

} // namespace

void VyraAnalytics::Construct(std::shared_ptr<VyraFrameworkSettings> settings,
                              std::shared_ptr<ConversionValueHandler> conversionValueHandler,
                              std::shared_ptr<Framework::ReachLevel::ReachLevelHandler> reachLevelHandler)
{
    _vyraFrameworkSettings = std::move(settings);
    _conversionValueHandler = std::move(conversionValueHandler);
    _reachLevelHandler = std::move(reachLevelHandler);
}

// Needs both conditions: a resume can set canCount before Init, when there is no timer list yet to
// walk.
void VyraAnalytics::Tick()
{
    if (!canCount || !_durations)
        return;
    for (CustomDuration& duration : *_durations)
        duration.Tick();
}

void VyraAnalytics::Init(bool /*consent*/)
{
    // The keys and platform entries are put into the client's settings before Initialize is called
    // on it below.
    PrepareGameAnalytics();
    // From here on IsInitialized is true and reports are no longer held, so this has to come
    // before the replay at the end. Running it again would discard the timers still open.
    _durations.emplace();
    FacebookWrapper::Init();
    Engine::Services::ProductAnalytics().Initialize();
    Engine::Services::CrashReporter().SetCollectionEnabled(true);
    // The flag is set before the event goes out, so a later Init that reads it back as 1 does not
    // report the install again.
    if (Engine::Preferences::GetInt(NewInstallSentKey) == 0) {
        Engine::Preferences::SetInt(NewInstallSentKey, 1);
        TrackEvent("NewInstall");
    }
    Data::VyraFrameworkData::OnTrackEvent().Subscribe(*this,
                                                      [this](const std::string& eventName) { TrackEvent(eventName); });
    canCount = true;

    // The exchange empties the member first and the loop runs over the list taken out. Each
    // closure calls its method again, which now passes the check on the timers. A start and its
    // result that were both held are replayed with no Tick between them, so that play time is
    // reported as 0.
    for (const std::function<void()>& report : std::exchange(_heldReports, {}))
        report();
}

void VyraAnalytics::OnGameStarted(int levelIndex, const std::string& levelId, const std::string& status)
{
    // The closure copies the strings, because the caller's references may be gone by the time Init
    // runs it. Starts and results share the 32 places; the 33rd report is dropped with a warning,
    // and the exchange on the flag keeps further drops silent.
    if (!_durations) {
        if (_heldReports.size() < MaxHeldReports)
            _heldReports.emplace_back([=, this] { OnGameStarted(levelIndex, levelId, status); });
        else if (!std::exchange(_hasDroppedReports, true))
            Engine::Log::Warning("Analytics has not started yet: game starts and results beyond {} are not reported",
                                 MaxHeldReports);
        return;
    }
    // The crash keys are set first, so a crash in the steps below already carries this level.
    FirebaseCrashlyticsWrapper::SetLevelIdKey(levelId);
    FirebaseCrashlyticsWrapper::SetLevelKey(std::to_string(levelIndex));
    _reachLevelHandler->OnGameStarted(levelIndex);
    Engine::Log::Info("Adding duration[{},{}]", levelIndex, levelId);
    // Starts are not merged: starting the same level twice leaves two timers, both advanced by
    // Tick.
    _durations->emplace_back(levelIndex, levelId);

    ProgressionData data;
    data.progressionStatus = ProgressionStatus::Start;
    data.statusValue = status;
    data.progression01 = "level";
    data.progression01IntValue = levelIndex;
    data.progression01StringValue = levelId;
    TrackProgression(data);
}

void VyraAnalytics::OnGamePlayed(int levelIndex, const std::string& levelId, bool isSuccessful,
                                 const std::string& status)
{
    // Held in the same list as the starts, so that a result is replayed after the start that came
    // before it.
    if (!_durations) {
        if (_heldReports.size() < MaxHeldReports)
            _heldReports.emplace_back([=, this] { OnGamePlayed(levelIndex, levelId, isSuccessful, status); });
        else if (!std::exchange(_hasDroppedReports, true))
            Engine::Log::Warning("Analytics has not started yet: game starts and results beyond {} are not reported",
                                 MaxHeldReports);
        return;
    }
    Engine::Log::Info("Searching duration[{},{}]", levelIndex, levelId);
    const CustomDuration wanted(levelIndex, levelId);
    // Stays 0 when no matching start is found; the result is still reported.
    float playTime = 0;
    // Searches from the newest timer back, so a restarted level gets the time of its latest start.
    // An older timer for the same level stays in the list and keeps counting.
    const auto found = std::find_if(_durations->rbegin(), _durations->rend(),
                                    [&](const CustomDuration& duration) { return duration.IsEqual(wanted); });
    if (found != _durations->rend()) {
        playTime = found->Duration();
        Engine::Log::Info("Found the Duration {}", playTime);
        // The base of a reverse iterator points one place after its element, hence the step before
        // converting. With three timers and a match on the last, base() alone would be the end,
        // while this gives index 2.
        _durations->erase(std::next(found).base());
    }

    ProgressionData data;
    data.progressionStatus = isSuccessful ? ProgressionStatus::Complete : ProgressionStatus::Fail;
    data.statusValue = status;
    data.progression01 = "level";
    data.progression01IntValue = levelIndex;
    data.progression01StringValue = levelId;
    data.progression01Duration = playTime;
    TrackProgression(data);
}

void VyraAnalytics::SetABDetails(const std::string& keyValue)
{
    SetUserProperty("ABTestValue", keyValue);
}

// Builds two forms of one record side by side: named parameters for the "progression" event, and a
// joined text for product analytics. Level 12 with the id "forest" gives "level_12_forest"; with a
// blank id it gives "level_12" and the id parameter is left out.
void VyraAnalytics::TrackProgression(const ProgressionData& progressionData)
{
    VyraLog::Log(Tag, "# Progression # " + progressionData.ToString());
    std::string progression =
        progressionData.progression01 + "_" + std::to_string(progressionData.progression01IntValue);
    EventParameters parameters{{"progressionStatus", progressionData.progressionStatus}};
    if (!IsBlank(progressionData.statusValue))
        parameters.emplace_back("statusValue", progressionData.statusValue);
    parameters.emplace_back("progression01", progressionData.progression01);
    parameters.emplace_back("progression01IntValue", progressionData.progression01IntValue);
    parameters.emplace_back("progression01Duration", progressionData.progression01Duration);
    if (!IsBlank(progressionData.progression01StringValue)) {
        parameters.emplace_back("progression01StringValue", progressionData.progression01StringValue);
        progression += "_" + progressionData.progression01StringValue;
    }
    TrackEvent("progression", parameters);
    Engine::Services::ProductAnalytics().AddProgressionEvent(ForProductAnalytics(progressionData.progressionStatus),
                                                             progression, "", "");
}

void VyraAnalytics::OnImpressionTrackedEvent(const std::string& payload)
{
    AdjustWrapper::TrackMopubAdRevenue(payload);
}

void VyraAnalytics::OnMaxImpressionTracked(double revenue, const std::string& networkName, const std::string& adUnit,
                                           const std::string& placement)
{
    AdjustWrapper::TrackMaxAdRevenue(revenue, networkName, adUnit, placement);
}

void VyraAnalytics::OnIronsourceImpressionTracked(double revenue, const std::string& networkName,
                                                  const std::string& adUnit, const std::string& placement)
{
    AdjustWrapper::TrackIronsourceAdRevenue(revenue, networkName, adUnit, placement);
}

void VyraAnalytics::OnBannerRefresh()
{
    // Reads the stored count, adds one and saves it; unlike the interstitial and rewarded
    // handlers, no event is sent.
    _conversionValueHandler->SetBannerCount(_conversionValueHandler->BannerCount() + 1);
}

void VyraAnalytics::OnInterstitialShown(const std::string& placement)
{
    TrackEvent("interstitial_shown", {{"placement", placement}});
    _conversionValueHandler->SetInterstitialCount(_conversionValueHandler->InterstitialCount() + 1);
}

// Leaves the rewarded count alone; it goes up in OnRewardedComplete, whose event is the one named
// "rewarded_shown".
void VyraAnalytics::OnRewardedShown(const std::string& placement)
{
    TrackEvent("rewarded_trigger", {{"placement", placement}});
}

void VyraAnalytics::OnRewardedComplete(const std::string& placement)
{
    TrackEvent("rewarded_shown", {{"placement", placement}});
    _conversionValueHandler->SetRewardedCount(_conversionValueHandler->RewardedCount() + 1);
}

void VyraAnalytics::TrackEvent(const std::string& eventName, const EventParameters& parameter)
{
    std::string message = "Tracking Regular Event : " + eventName;
    // Only the log line needs text; the clients below are handed the typed values.
    for (const auto& [key, value] : parameter)
        message += fmt::format("  ***** {} : {}", key, ToText(value));
    VyraLog::Log(Tag, message);
    FacebookWrapper::LogAppEvent(eventName, parameter);
    FirebaseWrapper::LogAppEvent(eventName, parameter);
}

// Calls with a name alone land here, including the install report and the events that Init
// subscribes to.
void VyraAnalytics::TrackEvent(const std::string& eventName)
{
    VyraLog::Log(Tag, "Tracking Regular Event : " + eventName);
    FacebookWrapper::LogAppEvent(eventName, std::nullopt, {});
    FirebaseWrapper::LogAppEvent(eventName);
}

void VyraAnalytics::SetUserProperty(const std::string& property, const std::string& value)
{
    FirebaseWrapper::SetUserProperty(property, value);
}

void VyraAnalytics::SetConsent(bool hasConsent)
{
    Engine::Services::AppAnalytics().SetCollectionEnabled(hasConsent);
    Engine::Services::ProductAnalytics().SetEnabledEventSubmission(hasConsent);
}

void VyraAnalytics::OnApplicationPaused(bool paused)
{
    // Pausing freezes the timers without clearing them, so a level resumes from the time it had
    // reached.
    canCount = !paused;
}

void VyraAnalytics::InitMMP()
{
    AdjustWrapper::Init();
}

// Uses the injected settings, so it needs Construct first. The iPhone entry is written on every
// device, whereas the Android entry exists only when running on Android and is removed otherwise.
void VyraAnalytics::PrepareGameAnalytics()
{
    Engine::Log::Info("PrepareGameAnalytics");
    const std::string gameKey = _vyraFrameworkSettings->GameAnalyticsKeys.GameKey.Value();
    const std::string secretKey = _vyraFrameworkSettings->GameAnalyticsKeys.SecretKey.Value();
    AddOrUpdatePlatform(Engine::Platform::IPhone, gameKey, secretKey);
    if (Engine::Application::Device().platform == Engine::Platform::Android)
        AddOrUpdatePlatform(Engine::Platform::Android, gameKey, secretKey);
    else
        RemovePlatform(Engine::Platform::Android);
    Engine::Services::ProductAnalyticsSettings& settings = Engine::Services::ProductAnalytics().Settings();
    settings.infoLogBuild = false;
    settings.infoLogEditor = false;
}

// Updates an existing entry in place, so repeated calls do not pile up duplicates.
void VyraAnalytics::AddOrUpdatePlatform(Engine::Platform platform, const std::string& gameKey,
                                        const std::string& secretKey)
{
    auto& platforms = Engine::Services::ProductAnalytics().Settings().platforms;
    auto entry = std::ranges::find(platforms, platform, &Engine::Services::ProductAnalyticsPlatform::platform);
    if (entry == platforms.end())
        entry = platforms.insert(platforms.end(), {platform, "", ""});
    entry->gameKey = gameKey;
    entry->secretKey = secretKey;
}

// Does nothing when the platform has no entry.
void VyraAnalytics::RemovePlatform(Engine::Platform platform)
{
    auto& platforms = Engine::Services::ProductAnalytics().Settings().platforms;
    std::erase_if(platforms, [&](const auto& entry) { return entry.platform == platform; });
}

const std::vector<CustomDuration>& VyraAnalytics::Durations() const
{
    // Static, so that the reference returned before Init stays valid after the call.
    static const std::vector<CustomDuration> none;
    return _durations ? *_durations : none;
}

} // namespace Orvane::Framework::Analytics
