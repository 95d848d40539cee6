#pragma once

/// The framework as code outside its container reaches it: the settings, and game starts, results, progression
/// records and named events for analytics. Until a framework handler exists, the settings are the stored asset and
/// the reports go nowhere.

#include "framework/analytics/EventParameters.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"

#include <memory>
#include <string>

namespace Orvane {
class VyraFrameworkSettings;
} // namespace Orvane

namespace Orvane::Framework {

namespace Analytics {
class VyraAnalytics;
} // namespace Analytics

class VyraFrameworkHandler;

class VyraFramework {
public:
    /// Set by the handler when it is created, and never cleared.
    static Engine::Ref<VyraFrameworkHandler> FrameworkHandler();
    static void SetFrameworkHandler(VyraFrameworkHandler& handler);

    /// Raised when the application is paused (true) or resumed (false).
    static Engine::Event<bool>& OnApplicationPaused();

    /// The handler's run-time copy of the settings; before there is a handler, the stored asset. None when neither is.
    static std::shared_ptr<VyraFrameworkSettings> Settings();

    /// Relays the handler's pause event. The handler calls this once, at its creation.
    static void Init();

    static void OnGameStarted(int levelIndex, const std::string& levelId, const std::string& status);
    /// `canShowAd` changes nothing.
    static void OnGamePlayed(int levelIndex, const std::string& levelId, bool isSuccessful, const std::string& status,
                             bool canShowAd);
    static void TrackProgression(Analytics::ProgressionStatus progressionStatus, const std::string& statusValue,
                                 const std::string& progression01, int progression01IntValue,
                                 const std::string& progression01StringValue);
    static void TrackProgression(const Analytics::ProgressionData& progressionData);
    static void TrackEvent(const std::string& eventName);
    static void TrackEvent(const std::string& eventName, const Analytics::EventParameters& parameters);

    /// Shows the installation-id popup at once.
    static void ShowInstanceIdPopup();

private:
    /// The analytics facade, or none before there is a handler.
    static Analytics::VyraAnalytics* Analytics();
};

} // namespace Orvane::Framework
