#pragma once

/// Measures the frame rate over the last frames: their average, highest and lowest, in whole frames a second.

#include "core/registry/BaseService.h"

#include <vector>

namespace Orvane {

class FPSCounter final : public BaseService<FPSCounter> {
public:
    static constexpr int ExecutionOrder = 0;

    void Update() override;

    int AverageFPS() const { return _averageFPS; }
    int HighestFPS() const { return _highestFPS; }
    int LowestFPS() const { return _lowestFPS; }

    /// How many frames are averaged; less than 1 counts as 1.
    int frameRange = 60;

private:
    std::vector<int> fpsBuffer;
    int fpsBufferIndex = 0;
    int _averageFPS = 0;
    int _highestFPS = 0;
    int _lowestFPS = 0;
};

} // namespace Orvane
