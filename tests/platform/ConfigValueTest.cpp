/*
 * Checks how a configuration value, held as text with the source it came from, reads as a whole
 * number, a floating-point number or a boolean. Remote text that does not fit the type asked for
 * throws ConfigValueError rather than yielding a default.
 */
#include "platform/services/RemoteConfigClient.h"

#include <gmock/gmock.h>

namespace {

using Engine::Services::ConfigValue;
using Engine::Services::ConfigValueError;
using Engine::Services::ValueSource;

TEST(ConfigValue, ReadsWholeNumbersStrictly)
{
    EXPECT_EQ(ConfigValue("600", ValueSource::Remote).LongValue(), 600);
    EXPECT_EQ(ConfigValue("-5", ValueSource::Remote).LongValue(), -5);
    // This is 2^32 + 1, which would come out as 1 if cut to 32 bits.
    EXPECT_EQ(ConfigValue("4294967297", ValueSource::Remote).LongValue(), 4294967297);
    // The whole text must be a number in range: 45fps fails on its tail, and twenty nines exceed
    // 64 bits.
    for (const char* text : {"", "4.5", "45fps", " 45", "99999999999999999999", "true"})
        EXPECT_THROW(ConfigValue(text, ValueSource::Remote).LongValue(), ConfigValueError) << text;
}

TEST(ConfigValue, ReadsNumbersAndBooleans)
{
    EXPECT_EQ(ConfigValue("0.25", ValueSource::Remote).DoubleValue(), 0.25);
    EXPECT_THROW(ConfigValue("quarter", ValueSource::Remote).DoubleValue(), ConfigValueError);
    for (const char* text : {"1", "TRUE", "t", "Yes", "y", "on"})
        EXPECT_TRUE(ConfigValue(text, ValueSource::Remote).BooleanValue()) << text;
    for (const char* text : {"0", "False", "f", "no", "N", "off", ""})
        EXPECT_FALSE(ConfigValue(text, ValueSource::Remote).BooleanValue()) << text;
    EXPECT_THROW(ConfigValue("maybe", ValueSource::Remote).BooleanValue(), ConfigValueError);
}

TEST(ConfigValue, AStaticValueIsEmptyAndReadsAsZero)
{
    const ConfigValue none;
    EXPECT_EQ(none.Source(), ValueSource::Static);
    EXPECT_EQ(none.StringValue(), "");
    EXPECT_EQ(none.LongValue(), 0);
    EXPECT_EQ(none.DoubleValue(), 0);
    EXPECT_FALSE(none.BooleanValue());
}

} // namespace
