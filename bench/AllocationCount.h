#pragma once

/// Counts the heap allocations of the whole bench program, through its own `operator new`, for the figures that must
/// show none.

#include <cstdint>

namespace AllocationCount {

/// Allocations made so far, on any thread.
std::uint64_t Total();

} // namespace AllocationCount
