#include "platform/Json.h"

#include "platform/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace Engine;

std::string Nested(int depth)
{
    return std::string(std::size_t(depth), '[') + std::string(std::size_t(depth), ']');
}

TEST(ParseJson, AcceptsNestingTo256LevelsAndRefusesDeeper)
{
    EXPECT_NO_THROW(ParseJson(Nested(256)));
    EXPECT_THROW(ParseJson(Nested(257)), JsonError);
    EXPECT_THROW(ParseJson(std::string(5'000'000, '[')), JsonError);
    EXPECT_THROW(ParseJson(std::string(5'000'000, '{') + "\"a\":1"), JsonError);

    // Brackets inside strings, escaped quotes included, are text and not nesting.
    const std::string deepText = "[\"\\\"" + std::string(1000, '[') + "\"]";
    EXPECT_EQ(ParseJson(deepText)[0].get<std::string>().size(), 1001u);
}

TEST(ParseJson, RefusesWhatIsNotJson)
{
    for (const char* text :
         {"", "   ", "{", "nul", "[1,]", "{'a': 1}", "{\"a\" 1}", "01", "[1] [2]", "\"\xff\"", "// comment\n1", "NaN"})
        EXPECT_THROW(ParseJson(text), JsonError) << text;

    EXPECT_EQ(ParseJson(" {\"a\": [1, 2.5, \"x\", null, true]} ")["a"][1], 2.5);
}

TEST(ParseJson, RefusesNumbersBeyondADoubleAsJson)
{
    for (const char* text : {"1e999999", "[-1e999999]", "{\"at\": 1e309}"})
        EXPECT_THROW(ParseJson(text), JsonError) << text;
    // Whole numbers too large for 64 bits are doubles, and tiny ones are zero.
    EXPECT_EQ(ParseJson("18446744073709551616").get<double>(), 18446744073709551616.0);
    EXPECT_EQ(ParseJson("1e-400").get<double>(), 0);
}

TEST(ToText, ReplacesBytesThatAreNotUtf8)
{
    const Json json = {{"name", std::string("caf\xc3\xa9 \xff!")}};

    std::string text;
    ASSERT_NO_THROW(text = ToText(json));
    EXPECT_EQ(text, "{\"name\":\"caf\xc3\xa9 \xef\xbf\xbd!\"}");
    EXPECT_EQ(ParseJson(text)["name"], "caf\xc3\xa9 \xef\xbf\xbd!");
    EXPECT_EQ(ToText(Json{{"a", 1}}, 2), "{\n  \"a\": 1\n}");
}

TEST(JsonValues, ReadColoursFromHexCodes)
{
    EXPECT_EQ(ParseJson("\"#FF8000\"").get<Color>(), (Color{1, 128 / 255.f, 0, 1}));
    EXPECT_EQ(ParseJson("\"#ff800040\"").get<Color>(), (Color{1, 128 / 255.f, 0, 64 / 255.f}));

    for (const char* text :
         {"\"FF8000\"", "\"#FF80\"", "\"#FF80000\"", "\"#GG0000\"", "\"#FF 000\"", "16711680", "[1, 0, 0]", "null"})
        EXPECT_THROW(ParseJson(text).get<Color>(), JsonError) << text;
}

TEST(JsonValues, ReadEasesByName)
{
    EXPECT_EQ(ParseJson("\"InOutBack\"").get<Ease>(), Ease::InOutBack);
    EXPECT_EQ(ParseJson("\"Linear\"").get<Ease>(), Ease::Linear);
    for (const char* text : {"\"inoutback\"", "\"Bogus\"", "3"})
        EXPECT_THROW(ParseJson(text).get<Ease>(), JsonError) << text;
}

struct Tuning {
    float speed = 1;
    Color tint = Color::White;
    Ease ease = DefaultEase;
    Vector3 offset{0, 0, 0};

    static constexpr auto Fields()
    {
        return std::tuple{Field("speed", &Tuning::speed), Field("tint", &Tuning::tint), Field("ease", &Tuning::ease),
                          Field("offset", &Tuning::offset)};
    }
};

TEST(JsonValues, FillTheFieldsThatTheObjectNames)
{
    const auto tuning = ParseJson(R"({"tint": "#000000", "ease": "OutBounce", "offset": [1, 2, 3]})").get<Tuning>();

    EXPECT_EQ(tuning.speed, 1);
    EXPECT_EQ(tuning.tint, Color::Black);
    EXPECT_EQ(tuning.ease, Ease::OutBounce);
    EXPECT_EQ(tuning.offset, Vector3(1, 2, 3));
}

TEST(ReadDataFile, ReadsFromTheDataBesideTheProgram)
{
    try {
        ReadDataFile("no/such/file.json");
        FAIL() << "a missing file was read";
    } catch (const std::system_error& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr(Files::Shipped("data/no/such/file.json")));
    }
}

} // namespace
