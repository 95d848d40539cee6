/*
 * The same reach-level data comes in two shapes: flat structs with field tables for reading, and
 * `ReachLevelEvent`, which holds the ids of both platforms in one value. The getters copy from the
 * first shape to the second and leave their source unchanged. `ReachDayEvent` takes no part in
 * that conversion.
 */
#pragma once

/// Attribution events sent when the player reaches a day or a level.

#include "framework/common/abstract/VyraPlatformSpecific.h"

#include <vector>

namespace Orvane::Framework::Analytics::Settings::Keys {

class ReachDayEvent {
public:
    int DayIndex() const { return _dayIndex; }
    void SetDayIndex(int dayIndex) { _dayIndex = dayIndex; }
    const Common::Abstract::VyraPlatformSpecificString& EventId() const { return _eventId; }
    void SetEventId(Common::Abstract::VyraPlatformSpecificString eventId) { _eventId = std::move(eventId); }

private:
    int _dayIndex = 0;
    Common::Abstract::VyraPlatformSpecificString _eventId;
};

} // namespace Orvane::Framework::Analytics::Settings::Keys

namespace Orvane::Framework {

struct ReachLevelEvent {
    int levelIndex = 0;
    Common::Abstract::VyraPlatformSpecificString eventId;
};

/// A reach-level event as remote configuration writes it.
struct ReachLevelEventData {
    int levelIndex = 0;
    std::string ios;
    std::string android;

    ReachLevelEvent GetReachLevelEvent() const;

    // The quoted names are separate from the member names, so renaming a member leaves the
    // configuration's spelling as it was.
    static constexpr auto Fields()
    {
        return std::tuple{Engine::Field("levelIndex", &ReachLevelEventData::levelIndex),
                          Engine::Field("ios", &ReachLevelEventData::ios),
                          Engine::Field("android", &ReachLevelEventData::android)};
    }
};

// Wraps the list so that it sits under a named field instead of being the outermost value.
struct ReachLevelEventsData {
    std::vector<ReachLevelEventData> reachLevelEventData;

    std::vector<ReachLevelEvent> GetReachLevelData() const;

    static constexpr auto Fields()
    {
        return std::tuple{Engine::Field("reachLevelEventData", &ReachLevelEventsData::reachLevelEventData)};
    }
};

} // namespace Orvane::Framework
