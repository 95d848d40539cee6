#include "platform/Console.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <limits>

using namespace Engine;
using Testing::EngineTest;

namespace {

enum class Mood { Calm, Cross, Sleepy };

/// A type's table: two pages, a button, every kind of value, and one row that tells of its change itself.
class Sample final : public OptionContainer {
public:
    std::vector<Option> Options() override
    {
        return OptionTable<Sample>(*this)
            .Button("Actions", "Bump", &Sample::Bump)
            .Value<int>("Values", "Count", &Sample::Count, &Sample::SetCount)
            .Value<bool>("Values", "Flag", &Sample::Flag, &Sample::SetFlag)
            .Value<float>("Values", "Speed", &Sample::Speed, &Sample::SetSpeed)
            .Range(0, 5)
            .Value<Mood>("Values", "Mood", &Sample::GetMood, &Sample::SetMood)
            .Choices({"Calm", "Cross", "Sleepy"})
            .ReadOnly<std::string>("Actions", "Label", &Sample::Label)
            .Build();
    }

    void Bump()
    {
        ++count;
        OnPropertyChanged("Count");
    }
    int Count() const { return count; }
    void SetCount(int value) { count = value; }
    bool Flag() const { return flag; }
    void SetFlag(bool value) { flag = value; }
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    Mood GetMood() const { return mood; }
    void SetMood(Mood value) { mood = value; }
    std::string Label() const { return "count " + std::to_string(count); }

    int count = 0;
    bool flag = false;
    float speed = 1;
    Mood mood = Mood::Calm;
};

class DebugConsoleTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        console().SetEnabled(true);
        console().AddOptionContainer(sample);
    }

    static DebugConsole& console() { return DebugConsole::Current(); }

    static std::vector<std::string> Names(const DebugConsole::Page& page)
    {
        std::vector<std::string> names;
        for (const auto* row : page.rows)
            names.push_back(row->option.name);
        return names;
    }

    std::shared_ptr<Sample> sample = std::make_shared<Sample>();
};

TEST_F(DebugConsoleTest, ShowsATypesTableAsPagesByCategory)
{
    const auto& pages = console().Pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].category, "Actions");
    EXPECT_THAT(Names(pages[0]), testing::ElementsAre("Bump", "Label"));
    EXPECT_EQ(pages[1].category, "Values");
    EXPECT_THAT(Names(pages[1]), testing::ElementsAre("Count", "Flag", "Speed", "Mood"));

    const DebugConsole::Row* mood = console().FindRow("Values", "Mood");
    ASSERT_NE(mood, nullptr);
    EXPECT_EQ(mood->option.type, OptionType::Choice);
    EXPECT_THAT(mood->option.choices, testing::ElementsAre("Calm", "Cross", "Sleepy"));
    EXPECT_EQ(console().FindRow("Values", "Speed")->option.maximum, 5);
    EXPECT_TRUE(console().FindRow("Actions", "Label")->option.IsReadOnly());
    EXPECT_EQ(console().FindRow("Actions", "Bump")->option.kind, OptionKind::Button);
}

TEST_F(DebugConsoleTest, RowsReadWriteAndPressThroughTheContainer)
{
    EXPECT_TRUE(console().Write("Values", "Count", 7));
    EXPECT_EQ(sample->count, 7);
    EXPECT_TRUE(console().Write("Values", "Flag", true));
    EXPECT_TRUE(sample->flag);
    EXPECT_TRUE(console().Write("Values", "Speed", 2.5));
    EXPECT_EQ(sample->speed, 2.5f);
    EXPECT_TRUE(console().Write("Values", "Mood", 2));
    EXPECT_EQ(sample->mood, Mood::Sleepy);
    EXPECT_TRUE(console().Press("Actions", "Bump"));
    EXPECT_EQ(sample->count, 8);
    EXPECT_EQ(console().Read("Actions", "Label"), OptionValue(std::string("count 8")));
}

TEST_F(DebugConsoleTest, NumbersConvertSaturatingAndTextIsRefused)
{
    EXPECT_TRUE(console().Write("Values", "Count", 1e12));
    EXPECT_EQ(sample->count, std::numeric_limits<int>::max());
    EXPECT_TRUE(console().Write("Values", "Count", std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(sample->count, 0);

    EXPECT_FALSE(console().Write("Values", "Count", std::string("nine")));
    EXPECT_FALSE(console().Write("Actions", "Label", std::string("x")));
    EXPECT_FALSE(console().Write("Values", "Nothing", 1));
    EXPECT_FALSE(console().Press("Values", "Count"));
    EXPECT_EQ(log.TakeErrors().size(), 4u);
    EXPECT_EQ(sample->count, 0);
}

TEST_F(DebugConsoleTest, APropertyChangeRefreshesItsRowAndOnlyThat)
{
    console().Open();
    sample->count = 3;
    sample->flag = true;
    sample->OnPropertyChanged("Count");
    EXPECT_EQ(console().FindRow("Values", "Count")->shown, OptionValue(3));
    EXPECT_EQ(console().FindRow("Values", "Flag")->shown, OptionValue(false));

    console().Refresh();
    EXPECT_EQ(console().FindRow("Values", "Flag")->shown, OptionValue(true));
}

TEST_F(DebugConsoleTest, RunTimeContainersGainAndLoseRows)
{
    auto dynamic = std::make_shared<DynamicOptionContainer>();
    console().AddOptionContainer(dynamic);
    int stored = 4;
    dynamic->AddOption(MakeValueOption<int>(
        "Live", "Stored", [&] { return stored; }, [&](int value) { stored = value; }, 1));
    dynamic->AddOption(MakeValueOption<int>(
        "Live", "First", [] { return 0; }, {}, -1));
    EXPECT_THAT(Names(console().Pages().back()), testing::ElementsAre("First", "Stored"));
    EXPECT_TRUE(console().Write("Live", "Stored", 9));
    EXPECT_EQ(stored, 9);

    dynamic->RemoveOption("Stored");
    EXPECT_EQ(console().FindRow("Live", "Stored"), nullptr);
    console().RemoveOptionContainer(*dynamic);
    EXPECT_EQ(console().Pages().size(), 2u);
}

TEST_F(DebugConsoleTest, AThrowingRowIsLoggedAndTheConsoleGoesOn)
{
    auto dynamic = std::make_shared<DynamicOptionContainer>();
    console().AddOptionContainer(dynamic);
    dynamic->AddOption(MakeValueOption<int>(
        "Live", "Broken", []() -> int { throw std::runtime_error("no value"); },
        [](int) { throw std::runtime_error("no way"); }));
    EXPECT_EQ(console().Read("Live", "Broken"), std::nullopt);
    EXPECT_FALSE(console().Write("Live", "Broken", 1));
    EXPECT_EQ(log.TakeErrors().size(), 2u);
}

TEST_F(DebugConsoleTest, WithoutBeingEnabledThereIsNoConsole)
{
    console().SetEnabled(false);
    EXPECT_TRUE(console().Containers().empty());
    console().AddOptionContainer(std::make_shared<Sample>());
    console().Open();
    EXPECT_FALSE(console().IsOpen());
    EXPECT_TRUE(console().Pages().empty());

    console().SetEnabled(true);
    console().Toggle();
    EXPECT_TRUE(console().IsOpen());
    console().Toggle();
    EXPECT_FALSE(console().IsOpen());
}

TEST_F(DebugConsoleTest, ARestartBeginsWithAnEmptyClosedConsole)
{
    console().Open();
    Restart();
    EXPECT_FALSE(console().IsEnabled());
    EXPECT_FALSE(console().IsOpen());
    EXPECT_TRUE(console().Containers().empty());
}

} // namespace
