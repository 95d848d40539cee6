#pragma once

/// Seeded damage to valid inputs, for checking that a reader refuses or defaults whatever it is given: bit flips,
/// cuts, splices, repeats, deep nesting, and huge numbers and strings. The same seed gives the same inputs.

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

class Mutator {
public:
    /// `samples` are valid inputs of one reader; a splice takes its piece from any of them.
    Mutator(std::uint64_t seed, std::vector<std::string> samples);

    /// A damaged copy of one of the samples, after one to four changes.
    std::string Next();

private:
    void Mutate(std::string& text);
    std::size_t Below(std::size_t bound);
    std::size_t Place(const std::string& text) { return Below(text.size() + 1); }

    std::mt19937_64 _random;
    std::vector<std::string> _samples;
};

/// The count of inputs that a reader gets, from VYRA_FUZZ_INPUTS (the whole run's count, shared among `readers`),
/// else `fallback`; and the seed, from VYRA_FUZZ_SEED, else 1.
int FuzzInputsPerReader(int readers, int fallback);
std::uint64_t FuzzSeed();

} // namespace Testing
