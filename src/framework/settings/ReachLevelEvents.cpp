/*
 * Turns reach-level rows as configuration writes them, with one plain text per platform, into
 * events that hold a single platform-specific id, one event per row in the same order.
 */
#include "framework/settings/ReachLevelEvents.h"

namespace Orvane::Framework {

ReachLevelEvent ReachLevelEventData::GetReachLevelEvent() const
{
    ReachLevelEvent event{levelIndex, {}};
    event.eventId.iOS = ios;
    event.eventId.android = android;
    return event;
}

std::vector<ReachLevelEvent> ReachLevelEventsData::GetReachLevelData() const
{
    std::vector<ReachLevelEvent> events;
    events.reserve(reachLevelEventData.size());
    for (const ReachLevelEventData& data : reachLevelEventData)
        events.push_back(data.GetReachLevelEvent());
    return events;
}

} // namespace Orvane::Framework
