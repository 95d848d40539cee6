/*
 * Answers time queries from the one clock that Runtime advances. Inside a fixed step the deltas
 * and Now switch to the step's own values, while UnscaledNow stays at the frame's.
 */
#include "platform/Time.h"

#include "platform/Log.h"
#include "platform/runtime/Clock.h"

#include <cmath>

namespace Engine::Time {

float Delta()
{
    const Clock& clock = Clock::Get();
    return clock.isInFixedStep ? FixedDelta : clock.delta;
}

float UnscaledDelta()
{
    const Clock& clock = Clock::Get();
    return clock.isInFixedStep ? FixedDelta : clock.unscaledDelta;
}

double Now()
{
    const Clock& clock = Clock::Get();
    return clock.isInFixedStep ? clock.fixedNow : clock.now;
}

double UnscaledNow()
{
    return Clock::Get().unscaledNow;
}

double UnixNow()
{
    const Clock& clock = Clock::Get();
    // The system clock is not read again, so changing it during a run has no effect here.
    return clock.startUnixSeconds + clock.unscaledNow;
}

std::int64_t FrameCount()
{
    return Clock::Get().frameCount;
}

float Scale()
{
    return Clock::Get().scale;
}

void SetScale(float scale)
{
    // NaN needs the finite check, as it is not less than 0. A scale of 0 passes and stops game
    // time.
    if (!std::isfinite(scale) || scale < 0) {
        Log::Warning("A time scale of {} is refused", scale);
        return;
    }
    Clock::Get().scale = scale;
}

} // namespace Engine::Time
