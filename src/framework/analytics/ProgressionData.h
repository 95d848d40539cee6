#pragma once

/// The record into which game starts and results are turned for the progression events.

#include <string>

namespace Orvane::Framework::Analytics {

enum class ProgressionStatus { Start = 0, Complete = 1, Fail = 2 };

struct ProgressionData {
    ProgressionStatus progressionStatus = ProgressionStatus::Start;
    /// Sent only when it is not blank.
    std::string statusValue;
    /// "level" for game starts and results.
    std::string progression01;
    int progression01IntValue = 0;
    /// Sent only when it is not blank.
    std::string progression01StringValue;
    float progression01Duration = 0;

    std::string ToString() const;
};

} // namespace Orvane::Framework::Analytics
