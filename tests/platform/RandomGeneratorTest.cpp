/*
 * Checks the seeded generator without starting the engine: its exact sequence, its one step per
 * draw, and the bounds of each kind of draw. SeedYielding works back from a wanted output to the
 * seed that gives it, so tests can feed the smallest and largest 64-bit outputs straight into a
 * draw instead of waiting for chance. The statistical checks use fixed seeds and so give the same
 * result on every run.
 */
#include "platform/Random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <set>

namespace {

using namespace Engine;

/// The seed whose first step yields `output`, found by running the generator's mixing backwards. It lets a test put
/// the extreme values of a step through each draw.
std::uint64_t SeedYielding(std::uint64_t output)
{
    const auto inverse = [](std::uint64_t odd) {
        // An odd number is its own inverse in the low three bits, so the rounds give 6, 12, 24, 48
        // and then more than 64 correct bits. An even number has no inverse modulo 2^64.
        std::uint64_t x = odd; // Newton's iteration doubles the correct low bits each round.
        for (int i = 0; i < 6; ++i)
            x *= 2 - odd * x;
        return x;
    };
    std::uint64_t z = output;
    // Undoes z ^= z >> 31. A third term would shift by 93, past the 64 bits, so two are enough;
    // the same holds for the shifts by 27 and 30 below.
    z ^= (z >> 31) ^ (z >> 62);
    z *= inverse(0x94D049BB133111EBull);
    z ^= (z >> 27) ^ (z >> 54);
    z *= inverse(0xBF58476D1CE4E5B9ull);
    z ^= (z >> 30) ^ (z >> 60);
    // A step adds this constant to the state before mixing, so taking it off gives the state to
    // start from.
    return z - 0x9E3779B97F4A7C15ull;
}

constexpr std::uint64_t Lowest = 0;
constexpr std::uint64_t Highest = ~std::uint64_t{0};

TEST(RandomGenerator, DrawsTheSameNumbersFromTheSameSeedAndItsStateCanBeSaved)
{
    RandomGenerator a(42);
    RandomGenerator b(42);
    RandomGenerator other(43);
    std::vector<int> fromA;
    std::vector<int> fromOther;
    for (int i = 0; i < 100; ++i) {
        fromA.push_back(a.Range(0, 1000));
        EXPECT_EQ(b.Range(0, 1000), fromA.back());
        fromOther.push_back(other.Range(0, 1000));
    }
    EXPECT_NE(fromA, fromOther);

    // A copy of the generator is its saved state, and assigning it back repeats the draws from
    // there.
    const RandomGenerator saved = a;
    const float next = a.Unit();
    a = saved;
    EXPECT_EQ(a.Unit(), next);
}

TEST(RandomGenerator, DrawsTheSameSequenceOnEveryMachine)
{
    // The published first outputs of splitmix64 from 0, whose top 30 bits a draw below 2^30 shows unchanged.
    // Seeded level orders are made of these numbers: a change here changes every one of them.
    RandomGenerator generator(0);
    // Shifting by 34 leaves 64 - 34 = 30 bits; the first output becomes 0x38882A0E.
    for (const std::uint64_t expected : {0xE220A8397B1DCDAFull, 0x6E789E6AA1B965F4ull, 0x06C45D188009454Full})
        EXPECT_EQ(generator.Range(0, 1 << 30), int(expected >> 34));
}

TEST(RandomGenerator, TakesOneStepForEveryDraw)
{
    // Seeded shuffles rely on counting draws, whatever their kind or bounds.
    RandomGenerator counted(7);
    counted.Range(0, 10);
    // An empty range, and the reversed one after it, has nothing to choose from but must still use
    // up a step.
    counted.Range(5, 5);
    counted.Range(3, -3);
    counted.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    counted.Range(0.f, 1.f);
    counted.Unit();
    RandomGenerator stepped(7);
    for (int i = 0; i < 6; ++i)
        stepped.Unit();
    EXPECT_EQ(counted, stepped);
}

TEST(RandomGenerator, IntegerRangesExcludeTheirUpperBound)
{
    struct Case {
        int min, max, atLowest, atHighest;
    };
    constexpr int intMin = std::numeric_limits<int>::min();
    constexpr int intMax = std::numeric_limits<int>::max();
    // Empty and reversed ranges give their first bound. The last case is 2^32 - 1 wide, which
    // overflows an int if the width is computed as one.
    for (const auto [min, max, atLowest, atHighest] :
         std::initializer_list<Case>{{0, 10, 0, 9},
                                     {-3, 3, -3, 2},
                                     {0, 1, 0, 0},
                                     {5, 5, 5, 5},
                                     {7, 3, 7, 7},
                                     {intMin, intMax, intMin, intMax - 1}}) {
        EXPECT_EQ(RandomGenerator(SeedYielding(Lowest)).Range(min, max), atLowest) << min << ".." << max;
        EXPECT_EQ(RandomGenerator(SeedYielding(Highest)).Range(min, max), atHighest) << min << ".." << max;
    }

    RandomGenerator generator(3);
    std::array<int, 6> counts{};
    // Six buckets share 60,000 draws, 10,000 each. The standard deviation is about 91, so 400
    // allows more than four of them.
    for (int i = 0; i < 60'000; ++i) {
        const int bucket = generator.Range(-3, 3) + 3;
        ++counts.at(std::size_t(bucket));
    }
    for (const int count : counts)
        EXPECT_NEAR(count, 10'000, 400);
}

TEST(RandomGenerator, FloatDrawsIncludeBothBounds)
{
    EXPECT_EQ(RandomGenerator(SeedYielding(Lowest)).Unit(), 0.f);
    EXPECT_EQ(RandomGenerator(SeedYielding(Highest)).Unit(), 1.f);
    EXPECT_EQ(RandomGenerator(SeedYielding(Lowest)).Range(-2.5f, 7.f), -2.5f);
    EXPECT_EQ(RandomGenerator(SeedYielding(Highest)).Range(-2.5f, 7.f), 7.f);
    EXPECT_EQ(RandomGenerator(SeedYielding(Highest)).Range(-1e-8f, 1.f), 1.f);
    const float widest = std::numeric_limits<float>::max();
    // The width of this range, twice the largest float, is itself not a finite float, yet the
    // bound must come out exactly.
    EXPECT_EQ(RandomGenerator(SeedYielding(Highest)).Range(-widest, widest), widest);

    RandomGenerator generator(5);
    float lowest = 1;
    float highest = 0;
    for (int i = 0; i < 10'000; ++i) {
        const float unit = generator.Unit();
        // Reversed float bounds still draw between the two, unlike reversed integer bounds, which
        // give the first.
        const float reversed = generator.Range(4.f, 2.f);
        ASSERT_TRUE(unit >= 0 && unit <= 1) << unit;
        ASSERT_TRUE(reversed >= 2 && reversed <= 4) << reversed;
        lowest = std::min(lowest, unit);
        highest = std::max(highest, unit);
    }
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

TEST(RandomGenerator, DrawsPointsInTheUnitCircleAndOnTheUnitSphere)
{
    RandomGenerator generator(9);
    std::set<int> quadrants;
    for (int i = 0; i < 1000; ++i) {
        const Vector2 inside = generator.InsideUnitCircle();
        ASSERT_LE(Length(inside), 1.f);
        // The signs make a number from 0 to 3, for example 1 + 2 = 3 when both are negative, so
        // four entries mean that every quadrant was reached.
        quadrants.insert((inside.x < 0 ? 1 : 0) + (inside.y < 0 ? 2 : 0));
        const Vector3 on = generator.OnUnitSphere();
        ASSERT_NEAR(Length(on), 1.f, 1e-5f);
    }
    EXPECT_EQ(quadrants.size(), 4u);
}

} // namespace
