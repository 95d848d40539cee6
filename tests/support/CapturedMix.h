#pragma once

#include "platform/Audio.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace Testing {

/// Keeps the last frame of the mix that the engine hands to the device.
class CapturedMix final : public Engine::IAudioOutput {
public:
    void Submit(std::span<const float> samples) override { last.assign(samples.begin(), samples.end()); }

    float Peak() const
    {
        float peak = 0;
        for (float sample : last)
            peak = std::max(peak, std::abs(sample));
        return peak;
    }

    std::vector<float> last;
};

} // namespace Testing
