#include "FrameTimes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Playtest {

namespace {

/// A frame longer than this counts in the last bucket; its length still shows as the longest.
constexpr std::size_t Buckets = 100'000;

double TwoPlaces(double value)
{
    return std::round(value * 100) / 100;
}

} // namespace

FrameTimes::FrameTimes() : _counts(Buckets + 1, 0)
{}

void FrameTimes::Add(double milliseconds)
{
    const double hundredths = std::round(std::max(milliseconds, 0.0) * 100);
    ++_counts[std::min(std::size_t(hundredths), Buckets)];
    ++_total;
    _sum += milliseconds;
    _longest = std::max(_longest, milliseconds);
}

double FrameTimes::Mean() const
{
    return _total ? _sum / double(_total) : 0;
}

nlohmann::ordered_json FrameTimes::Summary() const
{
    nlohmann::ordered_json summary;
    summary["mean"] = TwoPlaces(Mean());
    double p99 = 0;
    if (_total) {
        // The frame at this rank in length order, counted from the shortest.
        const std::uint64_t rank = std::min(_total - 1, std::uint64_t(double(_total) * 0.99));
        std::uint64_t seen = 0;
        for (std::size_t bucket = 0; bucket < _counts.size(); ++bucket) {
            seen += _counts[bucket];
            if (seen > rank) {
                p99 = bucket == Buckets ? _longest : double(bucket) / 100;
                break;
            }
        }
    }
    summary["p99"] = TwoPlaces(p99);
    summary["max"] = TwoPlaces(_longest);
    return summary;
}

} // namespace Playtest
