#pragma once

/// The framework's one configuration object, stored as the resource "VyraFrameworkSettings". The running game reads a
/// run-time copy, whose marked fields remote configuration may override; the stored asset never changes.

#include "framework/common/VyraLogLevel.h"
#include "framework/config/Attributes.h"
#include "framework/settings/ConfigDetails.h"
#include "framework/settings/SdkKeys.h"
#include "platform/Assets.h"
#include "platform/math/Color.h"

#include <optional>
#include <string>
#include <vector>

namespace Orvane {

class VyraFrameworkSettings final : public Engine::Cloneable<VyraFrameworkSettings> {
public:
    VyraFrameworkSettings() { name = "VyraFrameworkSettings"; }

    const std::string& ActiveGameSetup() const { return activeGameSetup; }
    bool IsOptimizationEnabled() const { return isOptimizationEnabled; }
    int QualityUpdateInterval() const { return qualityUpdateInterval; }
    int LowFPSThreshold() const { return lowFPSThreshold; }
    int LowFPSFramesToIgnoreAtStart() const { return lowFPSFramesToIgnoreAtStart; }
    bool ShouldShowTracking() const { return shouldShowTrackingNew; }
    bool IsAppTrackingStartsNative() const { return isAppTrackingStartsNativeNew; }
    const std::string& AppTrackingOkButton() const { return appTrackingOkButton; }
    const std::string& AppTrackingTermsButton() const { return appTrackingTermsButton; }
    const std::string& LatestAppVersion() const { return latestAppVersion; }
    static constexpr Engine::Color LoadingScreenBackground() { return {0.14f, 0.13f, 0.13f, 1}; }

    /// Fills the product-analytics keys from `csvFile`. An authoring tool: the game never runs it.
    void ParseFromCsv();

    /// Logs whether the SDK keys are filled in for the running platform, and says so. An authoring tool.
    bool Validate() const;

    static constexpr auto Fields()
    {
        using Engine::Field;
        using Framework::Config::Attributes::Transient;
        using Framework::Config::Attributes::VyraConfigAttribute;
        using Framework::Settings::Attributes::VyraRequiredAttribute;
        using S = VyraFrameworkSettings;
        return std::tuple{
            Field("activeGameSetup", &S::activeGameSetup, VyraConfigAttribute("activeGameSetup")),
            Field("isOptimizationEnabled", &S::isOptimizationEnabled, VyraConfigAttribute("IsOptimizationEnabled")),
            Field("qualityUpdateInterval", &S::qualityUpdateInterval, VyraConfigAttribute("QualityUpdateInterval")),
            Field("lowFPSThreshold", &S::lowFPSThreshold, VyraConfigAttribute("LowFPSThreshold")),
            Field("lowFPSFramesToIgnoreAtStart", &S::lowFPSFramesToIgnoreAtStart,
                  VyraConfigAttribute("LowFPSFramesToIgnoreAtStart")),
            Field("GameAnalyticsKeys", &S::GameAnalyticsKeys, VyraRequiredAttribute{}),
            Field("FacebookAppId", &S::FacebookAppId),
            Field("AdjustKeys", &S::AdjustKeys, VyraRequiredAttribute{}, VyraConfigAttribute("ReachLevelEvents", true)),
            Field("shouldShowTrackingNew", &S::shouldShowTrackingNew, VyraConfigAttribute("shouldShowTrackingNew")),
            Field("isAppTrackingStartsNativeNew", &S::isAppTrackingStartsNativeNew,
                  VyraConfigAttribute("isAppTrackingStartsNativeNew")),
            Field("appTrackingOkButton", &S::appTrackingOkButton, VyraConfigAttribute("appTrackingOkButton")),
            Field("appTrackingTermsButton", &S::appTrackingTermsButton, VyraConfigAttribute("appTrackingTermsButton")),
            Field("AppleStoreId", &S::AppleStoreId),
            Field("latestAppVersion", &S::latestAppVersion, Transient{}, VyraConfigAttribute("latestAppVersion")),
            Field("LogLevel", &S::LogLevel),
            Field("DebugOverrideValues", &S::DebugOverrideValues),
            Field("csvFile", &S::csvFile),
            Field("AppleStoreHost", &S::AppleStoreHost),
            Field("GooglePlayHost", &S::GooglePlayHost),
            Field("TermsOfUseUrl", &S::TermsOfUseUrl),
            Field("RemoteConfigUrl", &S::RemoteConfigUrl),
        };
    }

    std::string activeGameSetup = "default";
    bool isOptimizationEnabled = true;
    int qualityUpdateInterval = 300;
    int lowFPSThreshold = 45;
    int lowFPSFramesToIgnoreAtStart = 250;
    Framework::GameAnalyticsKeys GameAnalyticsKeys;
    std::string FacebookAppId;
    Framework::AdjustKeys AdjustKeys;
    bool shouldShowTrackingNew = true;
    bool isAppTrackingStartsNativeNew = true;
    std::string appTrackingOkButton = "OK";
    std::string appTrackingTermsButton = "Terms & Use";
    std::string AppleStoreId;
    std::string latestAppVersion = "0.0.0";
    Framework::Common::VyraLogLevel LogLevel = Framework::Common::VyraLogLevel::DEBUG;
    std::vector<Framework::ConfigDetails> DebugOverrideValues;
    /// The SDK key table as comma-separated text, when one is attached.
    std::optional<std::string> csvFile;
    /// The hosts of the store pages that the update popup opens.
    std::string AppleStoreHost = "apps.example.com";
    std::string GooglePlayHost = "play.example.com";
    /// The makers' terms of use, opened from the tracking-consent pre-prompt.
    std::string TermsOfUseUrl = "https://example.com/terms";
    /// Where remote configuration is fetched from; empty to read the data folder's "remote-config.json".
    std::string RemoteConfigUrl;

private:
    void ParseAnalytics(const std::vector<Framework::GameKeysData>& rows);

    using ParserMethod = void (VyraFrameworkSettings::*)(const std::vector<Framework::GameKeysData>&);
    /// What `ParseFromCsv` runs on the parsed table.
    static constexpr ParserMethod ParserMethods[] = {&VyraFrameworkSettings::ParseAnalytics};
};

} // namespace Orvane
