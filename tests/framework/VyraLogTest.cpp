/*
 * Checks which log lines get through at a given level, how a line is formatted, and which of two
 * stored strings a platform-specific value hands out. The gate test runs once per Gate and
 * compares the captured log with a subscriber that counts messages. The platform test changes the
 * device's platform through Configure and a restart, with one value living across both.
 */
#include "framework/common/VyraLog.h"

#include "framework/common/abstract/VyraPlatformSpecific.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Orvane::Framework::Common;

struct Gate {
    VyraLogLevel level;
    bool info;
    bool warning;
};

class LogGates : public EngineTest, public ::testing::WithParamInterface<Gate> {};

TEST_P(LogGates, LetThroughTheLinesOfTheLevelInForceWhileTheHookSeesAll)
{
    // The two flags say whether the Log line and the LogW line get through at this level. The LogE
    // line has no flag, because it is expected in every case.
    const auto [level, info, warning] = GetParam();
    int hooked = 0;
    Object listener;
    VyraLog::OnLog().Subscribe(listener, [&](const std::string& tag, const std::string& message) {
        EXPECT_EQ(tag, "Tag");
        // Searching backwards from position 0 can match only at the very start, so this tests the
        // prefix.
        EXPECT_EQ(message.rfind("line ", 0), 0u);
        ++hooked;
    });

    VyraLog::SetLogLevel(level);
    VyraLog::Log("Tag", "line one");
    VyraLog::LogW("Tag", "line two");
    VyraLog::LogE("Tag", "line three");

    EXPECT_EQ(hooked, 3);
    EXPECT_EQ(log.Has("VyraFramework/Tag: line one"), info);
    EXPECT_EQ(log.Has("VyraFramework/Tag: line two"), warning);
    const auto errors = log.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::EndsWith(" - VyraFramework/Tag: line three"));
}

// NONE does not silence anything here: it lets the same lines through as DEBUG.
INSTANTIATE_TEST_SUITE_P(Levels, LogGates,
                         ::testing::Values(Gate{VyraLogLevel::ERROR, false, false},
                                           Gate{VyraLogLevel::WARNING, false, true},
                                           Gate{VyraLogLevel::DEBUG, true, true},
                                           Gate{VyraLogLevel::NONE, true, true}));

using FrameworkLog = EngineTest;

TEST_F(FrameworkLog, StartsAtErrorAndFormatsWithTheFrameClocksDate)
{
    EXPECT_EQ(VyraLog::LogLevel(), VyraLogLevel::ERROR);
    EXPECT_THAT(VyraLog::Format("A", "b"), ::testing::MatchesRegex(R"(../../20.. ..:..:.. - VyraFramework/A: b)"));
}

class PlatformValues : public EngineTest {
protected:
    void Configure(Runtime& runtime) override
    {
        EngineTest::Configure(runtime);
        runtime.Device().platform = platform;
    }

    Platform platform = Platform::Android;
};

TEST_F(PlatformValues, GiveTheAndroidValueOnAndroidAndTheIosValueElsewhere)
{
    Abstract::VyraPlatformSpecificString text;
    text.SetValue("ios", Platform::IPhone);
    EXPECT_EQ(text.Value(), "");
    text.SetValue("desktop", Platform::Desktop);
    EXPECT_EQ(text.Value(), "desktop");
    EXPECT_EQ(text.iOS, "ios");

    // The member is read in Configure, so the new platform counts only after the restart.
    platform = Platform::Desktop;
    Restart();
    EXPECT_EQ(text.Value(), "ios");
}

} // namespace
} // namespace Testing
