/*
 * Sums frame times into the timer; the caller stops the clock by not calling Tick.
 */
#include "framework/analytics/CustomDuration.h"

#include "platform/Time.h"

namespace Orvane::Framework::Analytics {

void CustomDuration::Tick()
{
    duration += Engine::Time::Delta();
}

} // namespace Orvane::Framework::Analytics
