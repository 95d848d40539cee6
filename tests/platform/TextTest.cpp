/*
 * Checks number formatting and a few culture-dependent text helpers by comparing whole output
 * strings. The rounding cases are chosen around ties, where the binary value and its shortest
 * decimal form can disagree.
 */
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <limits>

namespace Testing {
namespace {

using Engine::Text::FormatNumber;
using Engine::Text::Rounding;

TEST(NumberText, RoundsOnTheShortestDigits)
{
    // The double nearest to 1.005 lies slightly below it, so rounding the binary value would give
    // 1.00. Rounding the shortest digits sees a true tie and goes up.
    EXPECT_EQ(FormatNumber(1.005, {.decimals = 2}), "1.01");
    EXPECT_EQ(FormatNumber(2.675, {.decimals = 2}), "2.68");
    EXPECT_EQ(FormatNumber(0.125, {.decimals = 2, .rounding = Rounding::HalfToEven}), "0.12");
    EXPECT_EQ(FormatNumber(0.135, {.decimals = 2, .rounding = Rounding::HalfToEven}), "0.14");
    EXPECT_EQ(FormatNumber(2.5, {.rounding = Rounding::HalfToEven}), "2");
    EXPECT_EQ(FormatNumber(0.5, {.rounding = Rounding::HalfToEven}), "0");
    // Just past the tie, so the even rule does not apply.
    EXPECT_EQ(FormatNumber(0.51, {.rounding = Rounding::HalfToEven}), "1");
    EXPECT_EQ(FormatNumber(-2.5), "-3");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(FormatNumber(-0.4), "0");
    EXPECT_EQ(FormatNumber(0.0004, {.decimals = 3}), "0.000");
    EXPECT_EQ(FormatNumber(0.0005, {.decimals = 3}), "0.001");
    EXPECT_EQ(FormatNumber(9.999, {.decimals = 2}), "10.00");
    EXPECT_EQ(FormatNumber(1e21), "1000000000000000000000");
    EXPECT_EQ(FormatNumber(12.345f, {.decimals = 2}), "12.35");
}

TEST(NumberText, GroupsThousandsAndNamesWhatIsNotFinite)
{
    EXPECT_EQ(FormatNumber(1234567.891, {.decimals = 1, .groupThousands = true}), "1,234,567.9");
    // Rounding carries into a fourth digit, so the separators must be placed after it.
    EXPECT_EQ(FormatNumber(-999.5, {.groupThousands = true}), "-1,000");
    EXPECT_EQ(FormatNumber(100.0, {.groupThousands = true}), "100");
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(FormatNumber(-std::numeric_limits<float>::infinity()), "-Infinity");
}

TEST(CultureText, EscapesAndCases)
{
    EXPECT_EQ(Engine::Text::EscapeUrl("a b&c~"), "a+b%26c~");
    EXPECT_EQ(Engine::Text::ToTitleCase("élan vital"), "Élan Vital");
    EXPECT_EQ(Engine::Text::CurrencySymbol("USD"), "$");
}

} // namespace
} // namespace Testing
