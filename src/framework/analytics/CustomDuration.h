#pragma once

/// The play timer of one started level: seconds of game time while the app is in the foreground.

#include <string>

namespace Orvane::Framework::Analytics {

class CustomDuration {
public:
    /// An empty id is a level without one.
    CustomDuration(int levelIndex, std::string levelId) : levelIndex(levelIndex), levelId(std::move(levelId)) {}

    float Duration() const { return float(duration); }

    /// The same level index and the same level id.
    bool IsEqual(const CustomDuration& other) const
    {
        return levelIndex == other.levelIndex && levelId == other.levelId;
    }

    /// Adds the frame's game time.
    void Tick();

    int levelIndex;
    std::string levelId;
    /// Summed finer than a frame's time, so that many frames do not drift.
    double duration = 0;
};

} // namespace Orvane::Framework::Analytics
