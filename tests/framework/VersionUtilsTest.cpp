/*
 * Checks how version texts are split at the dots into whole numbers and compared piece by piece,
 * including the unusual number styles that are accepted.
 */
#include "framework/VyraVersionUtils.h"

#include <gtest/gtest.h>

namespace {

using namespace Orvane::Framework;

struct Comparison {
    const char* a;
    const char* b;
    int expected;
};

class Versions : public ::testing::TestWithParam<Comparison> {};

TEST_P(Versions, CompareByNumericPieces)
{
    const auto [a, b, expected] = GetParam();
    EXPECT_EQ(VyraVersionUtils::CompareVersions(a, b), expected) << a << " against " << b;
    // Swapping the sides must flip the sign, so each row tests both directions.
    EXPECT_EQ(VyraVersionUtils::CompareVersions(b, a), -expected) << b << " against " << a;
}

// A suffix after "_" is dropped, "(1)" reads as -1, "1e1" as 10 and "1,000" as 1000. Letters, an
// empty piece and a number too large for an int count as 0.
INSTANTIATE_TEST_SUITE_P(Table, Versions,
                         ::testing::Values(Comparison{"1.9", "1.10", -1}, Comparison{"1.2", "1.2.0", 0},
                                           Comparison{"2.0.1_internal", "2.0.1", 0}, Comparison{"1.a", "1.0", 0},
                                           Comparison{"", "5.0", 0}, Comparison{"1.0", "0.9.9", 1},
                                           Comparison{"1. 2 ", "1.2", 0}, Comparison{"1.(1)", "1.0", -1},
                                           Comparison{"1.1e1", "1.10", 0}, Comparison{"1.1,000", "1.999", 1},
                                           Comparison{"1.99999999999", "1.0", 0}, Comparison{"1.", "1.0", 0}));

TEST(VersionPieces, ReadEveryWholeNumberStyleAndNothingElse)
{
    // "-(5)" carries two signs and gives 0; 100e-2 is the whole number 1, while 15e-1 is 1.5 and
    // gives 0.
    EXPECT_EQ(VyraVersionUtils::VersionStringToInts("+3.4-.(5).-(5). \u00A46 .7e0.100e-2.15e-1"),
              (std::vector<int>{3, -4, -5, 0, 6, 7, 1, 0}));
    // A piece past the end is 0, which is why 1.2 compares equal to 1.2.0. IsEqualVersion is
    // stricter and does not fill up missing pieces.
    EXPECT_EQ(VyraVersionUtils::VersionPiece({1, 2}, 5), 0);
    EXPECT_FALSE(VyraVersionUtils::IsEqualVersion("1.0", "1.0.0"));
}

} // namespace
