/*
 * Writes a progression record as one line for the log, blank fields included.
 */
#include "framework/analytics/ProgressionData.h"

#include <fmt/format.h>

#include <array>

namespace Orvane::Framework::Analytics {

std::string ProgressionData::ToString() const
{
    // Indexed by the enumerator's number, so the order must follow ProgressionStatus: Fail is 2
    // and finds the third name. A number past 2 makes at() throw.
    static constexpr std::array<const char*, 3> StatusNames = {"Start", "Complete", "Fail"};
    return fmt::format("Status: {}  -- StatusValue: {}   -- progression01: {}   -- progression01IntValue: {}   -- "
                       "progression01StringValue: {}   -- progression01Duration: {}",
                       StatusNames.at(std::size_t(progressionStatus)), statusValue, progression01,
                       progression01IntValue, progression01StringValue, progression01Duration);
}

} // namespace Orvane::Framework::Analytics
