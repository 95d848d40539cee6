/*
 * Pins down the exact texts that players read for numbers, durations and ordinals, and the reading
 * and cleaning of strings and dates. Most tests are plain tables of input and expected text,
 * chosen at the points where the form changes. Number types differ in how they shorten, so double,
 * int, 64-bit and float each have their own cases. Only the clock test needs a running engine,
 * because it measures against game time.
 */
#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/DoubleExtensions.h"
#include "core/extensions/ExtensionHelpers.h"
#include "core/extensions/FloatExtensions.h"
#include "core/extensions/IntegerExtensions.h"
#include "core/extensions/StringExtensions.h"
#include "core/extensions/TimeSpanExtensions.h"
#include "support/EngineTest.h"

#include <limits>

namespace Testing {
namespace {

using namespace Orvane;
using namespace std::chrono_literals;

// The number's type selects the helper's overload, so each table is made for one type.
template <class Number>
struct Abbreviation {
    Number number;
    std::string text;
};

TEST(AbbrivateNum, CutsDoublesToThreeDigitsAndASuffix)
{
    // Suffixes start at 1000 itself: 999.5 is below it, so it is rounded to a grouped 1,000
    // without one. Negative numbers are grouped too and get no suffix. 1e18 is 1000^6 and takes
    // the sixth suffix, aa. The largest double, about 179.8 * 1000^102, takes the one at index
    // 101, ds.
    const std::vector<Abbreviation<double>> cases{
        {0, "0"},
        {999, "999"},
        {999.5, "1,000"},
        {-1500, "-1,500"},
        {1000, "1.00k"},
        {1500, "1.50k"},
        {12345, "12.3k"},
        {123456, "123k"},
        {999999, "1000k"},
        {1000000, "1.00m"},
        {1e15, "1.00q"},
        {1e18, "1.00aa"},
        {std::numeric_limits<double>::max(), "179ds"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(DoubleExtensions::AbbrivateNum(number), text) << number;
}

TEST(AbbrivateNum, KeepsTwoDecimalsOfWholeNumbers)
{
    // An int keeps two decimals at any size, so 12345 gives 12.35k where a double gives 12.3k.
    // Negative numbers stay plain, without grouping.
    const std::vector<Abbreviation<int>> cases{
        {999, "999"},      {-5000, "-5000"},     {1000, "1.00k"},    {1500, "1.50k"},
        {12345, "12.35k"}, {999999, "1000.00k"}, {1000000, "1.00m"}, {2147483647, "2.15b"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(IntegerExtensions::AbbrivateNum(number), text) << number;

    EXPECT_EQ(IntegerExtensions::AbbrivateNum(std::uint64_t{999}), "999");
    // A 64-bit number has the three-digit form of the doubles: about 18.4 * 1000^6.
    EXPECT_EQ(IntegerExtensions::AbbrivateNum(std::numeric_limits<std::uint64_t>::max()), "18.4aa");

    // A float is cut, not rounded: 999.9 stays 999, below the first suffix.
    EXPECT_EQ(FloatExtensions::AbbrivateNum(999.9f), "999");
    EXPECT_EQ(FloatExtensions::AbbrivateNum(1000.7f), "1.00k");
    EXPECT_EQ(FloatExtensions::AbbrivateNum(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(FloatExtensions::AbbrivateNum(std::numeric_limits<float>::quiet_NaN()), "NaN");
}

TEST(AbbrivateNum, HasSuffixesFromKToZz)
{
    const auto& suffixes = ExtensionHelpers::CURRENCY_ABBREVATIONS;
    // Five single letters come first and then 26 * 26 pairs: 5 + 676 = 681. A pair lies at 5 + 26
    // * first + second, so ba is at 5 + 26 + 0 = 31. The order matters, since the index stands for
    // the power of 1000.
    EXPECT_EQ(suffixes.size(), 681u);
    EXPECT_EQ(suffixes[0], "k");
    EXPECT_EQ(suffixes[4], "q");
    EXPECT_EQ(suffixes[5], "aa");
    EXPECT_EQ(suffixes[6], "ab");
    EXPECT_EQ(suffixes[31], "ba");
    EXPECT_EQ(suffixes[680], "zz");
}

TEST(WholeNumbers, RoundHalfAwayAndTakeOrdinals)
{
    EXPECT_EQ(DoubleExtensions::ToIntString(0.4), "0");
    // Halves go away from zero on both sides. Rounding to even would give 12 and -12.
    EXPECT_EQ(DoubleExtensions::ToIntString(12.5), "13");
    EXPECT_EQ(DoubleExtensions::ToIntString(-12.5), "-13");
    EXPECT_EQ(DoubleExtensions::ToIntString(1234567), "1234567");
    EXPECT_EQ(FloatExtensions::ToIntString(2.5f), "3");

    // Numbers ending in 11, 12 or 13 take th, also beyond a hundred, which is why 111 is not
    // 111st. The negative ones take th whatever their last digit.
    const std::vector<std::pair<int, std::string>> ordinals{
        {0, "0th"},   {1, "1st"},     {2, "2nd"},     {3, "3rd"},   {4, "4th"},
        {11, "11th"}, {12, "12th"},   {13, "13th"},   {19, "19th"}, {21, "21st"},
        {22, "22nd"}, {111, "111th"}, {112, "112th"}, {-1, "-1th"}, {-22, "-22th"},
    };
    for (const auto& [index, text] : ordinals)
        EXPECT_EQ(IntegerExtensions::GetOrderText(index), text);
}

TEST(Durations, NameTheirLargestParts)
{
    using TimeSpanExtensions::TimeFormat;
    // The two largest units are shown and smaller ones dropped. The flag selects the shorter unit
    // names.
    EXPECT_EQ(TimeFormat(24h + 5h), "1d 5hr");
    EXPECT_EQ(TimeFormat(24h + 5h, true), "1d 5h");
    EXPECT_EQ(TimeFormat(2h + 3min), "2hr 3min");
    EXPECT_EQ(TimeFormat(2h + 3min, true), "2h 3m");
    EXPECT_EQ(TimeFormat(4min + 5s), "4min 5sec");
    EXPECT_EQ(TimeFormat(45s), "45sec");
    EXPECT_EQ(TimeFormat(0s, true), "0s");

    using TimeSpanExtensions::TimeFormatSingleElement;
    EXPECT_EQ(TimeFormatSingleElement(24h + 2h), "1 day");
    EXPECT_EQ(TimeFormatSingleElement(24h + 12h), "1 days");
    EXPECT_EQ(TimeFormatSingleElement(72h), "3 days");
    EXPECT_EQ(TimeFormatSingleElement(1h), "1 hour");
    EXPECT_EQ(TimeFormatSingleElement(5h), "5 hours");
    EXPECT_EQ(TimeFormatSingleElement(1min), "1 minute");
    EXPECT_EQ(TimeFormatSingleElement(1s), "1 seconds");

    EXPECT_EQ(TimeSpanExtensions::ShortTimeFormatColon(90s), "1:30");
    EXPECT_EQ(TimeSpanExtensions::ShortTimeFormatColon(65s), "1:5");
    // The colon form has no hours: two hours count as 120 minutes.
    EXPECT_EQ(TimeSpanExtensions::ShortTimeFormatColon(2h + 1s), "120:1");
    EXPECT_EQ(TimeSpanExtensions::TimeFormatSingleElementShort(48h + 3h), "2d");
    EXPECT_EQ(TimeSpanExtensions::TimeFormatSingleElementShort(3min), "3m");
    // Zero has no unit in the short form.
    EXPECT_EQ(TimeSpanExtensions::TimeFormatSingleElementShort(0s), "0");
}

using Clock = EngineTest;

TEST_F(Clock, MeasuresTimeSinceAStampByTheGameClock)
{
    const auto start = settings.startTime;
    Advance(2);
    // The stamp lies an hour before the start and two seconds have been played: 3600 + 2 = 3602.
    // Despite its name the helper gives the time passed, positive for a stamp in the past. The
    // tolerance leaves room for a clock that moves in frames.
    const auto elapsed = DateTimeExtensions::TimeRemaining(start - 1h);
    EXPECT_NEAR(std::chrono::duration<double>(elapsed).count(), 3602, 0.05);
}

TEST(Markup, WrapsTextInTags)
{
    EXPECT_EQ(StringExtensions::ToBold("Hi"), "<b>Hi</b>");
    EXPECT_EQ(StringExtensions::ToItalic("Hi"), "<i>Hi</i>");
    EXPECT_EQ(StringExtensions::ToSize("Hi", 12), "<size=12>Hi</size>");
    EXPECT_EQ(StringExtensions::ToColor("Hi", Color{1, 0, 0, 1}), "<color=#FF0000FF>Hi</color>");
    // Channels are held to 0..1 before they become bytes: 2 gives FF, -1 gives 00, and 0.5 is
    // 127.5, rounded up to 80 in hex.
    EXPECT_EQ(StringExtensions::ToColor("Hi", Color{2, -1, 0.5f, 0}), "<color=#FF008000>Hi</color>");
    EXPECT_EQ(StringExtensions::ToColor("Hi", "#1ABC9C"), "<color=#1ABC9C>Hi</color>");
}

TEST(Strings, CutEscapeAndClean)
{
    EXPECT_EQ(StringExtensions::Truncate("abcdef", 3), "abc");
    EXPECT_EQ(StringExtensions::Truncate("ab", 3), "ab");
    EXPECT_EQ(StringExtensions::Truncate("ab", -1), "");
    // Length counts characters, not bytes. The accented letter takes two bytes in UTF-8, so a cut
    // after two bytes would lose the t.
    EXPECT_EQ(StringExtensions::Truncate("\u00E9t\u00E9", 2), "\u00E9t");
    EXPECT_EQ(StringExtensions::RemoveFirstInstanceOfString("a-b-c", "-"), "ab-c");
    EXPECT_EQ(StringExtensions::RemoveFirstInstanceOfString("abc", "x"), "abc");
    // White space includes the no-break space and the wide ideographic space, not just the ASCII
    // ones.
    EXPECT_EQ(StringExtensions::RemoveAllWhiteSpaces(" a\tb\r\n c\u00A0d\u3000"), "abcd");
    EXPECT_TRUE(StringExtensions::IsNullOrWhiteSpace(""));
    EXPECT_TRUE(StringExtensions::IsNullOrWhiteSpace(" \t\u00A0\u3000"));
    EXPECT_FALSE(StringExtensions::IsNullOrWhiteSpace(" a "));
    // A space becomes %20 and not a plus sign, and a letter outside ASCII is escaped byte by byte
    // from its UTF-8 form.
    EXPECT_EQ(StringExtensions::EscapeURL("a b+c/ü"), "a%20b%2Bc%2F%C3%BC");
    EXPECT_EQ(StringExtensions::ToTitleCase("hello wORLD"), "Hello World");
    // The currency code may be in lower case. An unknown one comes back as it is.
    EXPECT_EQ(StringExtensions::ToCurrencySymbol("eur"), "€");
    EXPECT_EQ(StringExtensions::ToCurrencySymbol("XYZ"), "XYZ");

    EXPECT_TRUE(IntegerExtensions::Between(5, 0, 10));
    // The bounds are excluded unless the last argument is true, and they may come in either order,
    // as the float cases show.
    EXPECT_FALSE(IntegerExtensions::Between(10, 0, 10));
    EXPECT_TRUE(IntegerExtensions::Between(10, 0, 10, true));
    EXPECT_TRUE(FloatExtensions::Between(5, 10, 0, true));
    EXPECT_FALSE(FloatExtensions::Between(0, 10, 0));
    EXPECT_EQ(IntegerExtensions::Pow(3, 4), 81);
    EXPECT_EQ(IntegerExtensions::Pow(2, 0), 1);
    // A power that does not fit stops at the limit of int instead of wrapping. The odd power of a
    // negative base stops at the lower limit.
    EXPECT_EQ(IntegerExtensions::Pow(10, 20), std::numeric_limits<int>::max());
    EXPECT_EQ(IntegerExtensions::Pow(-10, 21), std::numeric_limits<int>::min());
    // The weight comes first and is held to 0..1: a weight of 2 between 10 and 20 gives 20, not
    // 30.
    EXPECT_DOUBLE_EQ(FloatExtensions::Lerp(2, 10, 20), 20);
    EXPECT_DOUBLE_EQ(DoubleExtensions::Clamp(-1, 0, 5), 0);
}

TEST(Dates, ReadTheInvariantForms)
{
    using std::chrono::sys_days;
    using namespace std::chrono;
    // The fallback is the epoch, which no valid case here yields, so a failed read cannot pass for
    // a good one.
    const system_clock::time_point fallback{};
    const auto day = sys_days(2024y / May / 31);
    EXPECT_EQ(StringExtensions::StringToDateTime("2024-05-31", fallback), day);
    EXPECT_EQ(StringExtensions::StringToDateTime("05/31/2024 18:30:05", fallback), day + 18h + 30min + 5s);
    // The offset is taken off to reach UTC: 18:30 at +02:00 is 16:30. A text without an offset is
    // read as UTC already.
    EXPECT_EQ(StringExtensions::StringToDateTime("2024-05-31T18:30+02:00", fallback), day + 16h + 30min);
    EXPECT_EQ(StringExtensions::StringToDateTime("2024-05-31T18:30:05.25Z", fallback), day + 18h + 30min + 5250ms);
    // The form is right but the day does not exist. It is refused, not carried over into March.
    EXPECT_EQ(StringExtensions::StringToDateTime("2024-02-30", fallback), fallback);
    EXPECT_EQ(StringExtensions::StringToDateTime("", fallback), fallback);
    EXPECT_EQ(StringExtensions::StringToDateTime("tomorrow", fallback), fallback);
}

} // namespace
} // namespace Testing
