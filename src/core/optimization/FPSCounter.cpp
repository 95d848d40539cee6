#include "core/optimization/FPSCounter.h"

#include "platform/Time.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Orvane {

namespace {

/// Saturates, as every conversion of an outside float does.
int WholeFramesPerSecond(float seconds)
{
    const double rate = std::trunc(1.0 / double(seconds));
    return rate >= double(INT_MAX) ? INT_MAX : int(rate);
}

} // namespace

void FPSCounter::Update()
{
    if (fpsBuffer.size() != std::size_t(std::max(frameRange, 1))) {
        frameRange = std::max(frameRange, 1);
        fpsBuffer.assign(std::size_t(frameRange), 0);
        fpsBufferIndex = 0;
    }
    // A frame that took no time has no rate; it is not counted.
    const float seconds = Engine::Time::UnscaledDelta();
    if (seconds > 0 && std::isfinite(seconds)) {
        fpsBuffer[std::size_t(fpsBufferIndex)] = WholeFramesPerSecond(seconds);
        fpsBufferIndex = (fpsBufferIndex + 1) % frameRange;
    }

    float sum = 0;
    int highest = 0;
    int lowest = INT_MAX;
    for (const int rate : fpsBuffer) {
        sum += float(rate);
        highest = std::max(highest, rate);
        lowest = std::min(lowest, rate);
    }
    _averageFPS = int(sum / float(frameRange));
    _highestFPS = highest;
    _lowestFPS = lowest;
}

} // namespace Orvane
