#include "support/Mutator.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace Testing {

namespace {

using namespace std::literals;

/// Characters that mean something to one of the readers: their damage finds more than a random byte's.
constexpr std::string_view Meaningful = "{}[]\",:<>=/\\|#%+-.0123456789eE\n\r\t\0 \xff\xc3\x80"sv;

constexpr std::array<std::string_view, 14> HugeNumbers = {
    "1e999999",
    "-1e999999",
    "18446744073709551616",
    "-9223372036854775809",
    "2147483648",
    "-2147483649",
    "1e-400",
    "NaN",
    "-Infinity",
    "0x7fffffff",
    "4294967296",
    "1.7976931348623159e308",
    "3.5e38",
    "-0",
};

constexpr std::array<std::string_view, 6> Openers = {"[", "{\"a\":", "<b>", "<size=+1>", "<color=red>", "\""};

} // namespace

Mutator::Mutator(std::uint64_t seed, std::vector<std::string> samples) : _random(seed), _samples(std::move(samples))
{}

std::size_t Mutator::Below(std::size_t bound)
{
    return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(_random);
}

std::string Mutator::Next()
{
    std::string text = _samples[Below(_samples.size())];
    const std::size_t changes = 1 + Below(4);
    for (std::size_t i = 0; i < changes; ++i)
        Mutate(text);
    return text;
}

void Mutator::Mutate(std::string& text)
{
    switch (Below(10)) {
    case 0: // Flips a few bits.
        for (std::size_t count = 1 + Below(8); count > 0 && !text.empty(); --count)
            text[Below(text.size())] ^= char(1u << Below(8));
        break;
    case 1: // Sets a byte to one that a reader cares about.
        if (!text.empty())
            text[Below(text.size())] = Meaningful[Below(Meaningful.size())];
        break;
    case 2: // Cuts the end off.
        text.resize(Place(text));
        break;
    case 3: { // Takes a piece out.
        const std::size_t from = Place(text);
        text.erase(from, Below(text.size() - from + 1));
        break;
    }
    case 4: { // Puts in a piece of any sample.
        const std::string& other = _samples[Below(_samples.size())];
        const std::size_t from = Place(other);
        text.insert(Place(text), other.substr(from, Below(other.size() - from + 1)));
        break;
    }
    case 5: { // Repeats a piece, up to a few megabytes.
        const std::size_t from = Place(text);
        const std::string piece = text.substr(from, 1 + Below(64));
        const std::size_t times = std::size_t(1) << Below(16);
        std::string repeated;
        repeated.reserve(piece.size() * times);
        for (std::size_t i = 0; i < times; ++i)
            repeated += piece;
        text.insert(Place(text), repeated);
        break;
    }
    case 6: { // Nests deeply, and closes only sometimes.
        const std::string_view opener = Openers[Below(Openers.size())];
        const std::size_t depth = std::size_t(1) << Below(18);
        std::string nested;
        nested.reserve(opener.size() * depth);
        for (std::size_t i = 0; i < depth; ++i)
            nested += opener;
        if (Below(2) == 0 && opener == "[")
            nested += std::string(depth, ']');
        text.insert(Place(text), nested);
        break;
    }
    case 7: // A number too large or too small for its type.
        text.insert(Place(text), HugeNumbers[Below(HugeNumbers.size())]);
        break;
    case 8: { // A huge digit string or text.
        const std::size_t length = std::size_t(1) << Below(21);
        const bool quoted = Below(2) == 0;
        std::string huge(length, quoted ? 'x' : '9');
        if (quoted)
            huge = "\"" + huge + "\"";
        text.insert(Place(text), huge);
        break;
    }
    default: { // Swaps two pieces' places, as a reordering of members would.
        if (text.size() < 4)
            break;
        const std::size_t first = Below(text.size() / 2);
        const std::size_t second = text.size() / 2 + Below(text.size() / 2);
        const std::size_t length = std::min(1 + Below(32), std::min(second - first, text.size() - second));
        std::swap_ranges(text.begin() + std::ptrdiff_t(first), text.begin() + std::ptrdiff_t(first + length),
                         text.begin() + std::ptrdiff_t(second));
        break;
    }
    }
}

int FuzzInputsPerReader(int readers, int fallback)
{
    const char* total = std::getenv("VYRA_FUZZ_INPUTS");
    if (!total || !*total)
        return fallback;
    return std::max(1, std::atoi(total) / readers);
}

std::uint64_t FuzzSeed()
{
    const char* seed = std::getenv("VYRA_FUZZ_SEED");
    return seed && *seed ? std::strtoull(seed, nullptr, 10) : 1;
}

} // namespace Testing
