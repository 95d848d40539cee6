#pragma once

/// The wall times of a run's frames, kept as a histogram of hundredths of a millisecond, so that however long the run
/// the record holds the same memory and does not show in the peak it reports.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

namespace Playtest {

class FrameTimes {
public:
    FrameTimes();

    void Add(double milliseconds);

    /// `{"mean", "p99", "max"}` in milliseconds, with two decimals.
    nlohmann::ordered_json Summary() const;
    double Mean() const;

private:
    std::vector<std::uint32_t> _counts;
    std::uint64_t _total = 0;
    double _sum = 0;
    double _longest = 0;
};

} // namespace Playtest
