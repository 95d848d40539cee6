#pragma once

/// The framework's entry to the outside analytics services, as the framework facade reaches it: game starts and
/// results, progression records and named events.

#include "framework/analytics/ProgressionData.h"

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace Orvane::Framework::Analytics {

using EventValue = std::variant<bool, int, std::int64_t, float, double, std::string>;
using EventParameters = std::map<std::string, EventValue>;

class VyraAnalytics {
public:
    virtual ~VyraAnalytics() = default;

    virtual void OnGameStarted(int levelIndex, const std::string& levelId, const std::string& status) = 0;
    virtual void OnGamePlayed(int levelIndex, const std::string& levelId, bool isSuccessful,
                              const std::string& status) = 0;
    virtual void TrackProgression(const ProgressionData& progressionData) = 0;
    virtual void TrackEvent(const std::string& eventName, const EventParameters& parameter) = 0;
    virtual void TrackEvent(const std::string& eventName) = 0;
};

} // namespace Orvane::Framework::Analytics
