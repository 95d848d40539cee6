/*
 * Checks that the service clients of the host write what they are told as lines of JSON, one file
 * for each service, in the analytics folder. SetUp installs the clients, the tests call them
 * through the Services accessors, and Report reads a file back line by line. The last two tests
 * use ReportFolder directly, for a folder that cannot be made and for a file that reaches its size
 * limit.
 */
#include "host/ServiceClients.h"
#include "host/services/ReportFolder.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Services.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>

namespace Testing {
namespace {

using ::testing::ElementsAre;

// The clients are installed after the engine has started, and the data folder they write to
// belongs to the fixture.
class ReportingClients : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Host::ProvideServiceClients({});
    }

    /// The lines of one report, parsed.
    std::vector<Json> Report(std::string_view file) const
    {
        // A file that does not exist yields no lines, so a missing report shows up as an empty
        // list in the comparison.
        std::vector<Json> lines;
        std::ifstream in(DataFile("analytics/" + std::string(file)));
        for (std::string line; std::getline(in, line);)
            lines.push_back(ParseJson(line));
        return lines;
    }
};

TEST_F(ReportingClients, EachClientAppendsWhatItIsToldToItsOwnFile)
{
    Services::AppAnalytics().LogEvent("progression", {{"progressionStatus", "Start"}, {"progression01IntValue", "3"}});
    Services::AppAnalytics().SetUserProperty("isNewUser", "1");
    Services::ProductAnalytics().AddProgressionEvent(Services::ProgressionStatus::Complete, "level_3_L3", "", "");
    Services::Attribution().TrackEvent("abc123");
    Services::CrashReporter().SetCustomKey("levelNumber", "3");
    Services::Social().Init({}, {});
    // The social client only finishes starting in the next frame, so this one has to pass before
    // an event is logged.
    Frames();
    Services::Social().LogAppEvent("progression", std::nullopt, {{"progression01Duration", 12.1f}, {"level", 3}});

    EXPECT_THAT(Report("app.jsonl"), ElementsAre(Json::parse(R"({"event": "progression",
                                            "params": {"progressionStatus": "Start", "progression01IntValue": "3"}})"),
                                                 Json{{"property", "isNewUser"}, {"value", "1"}}));
    // Compared as raw text because the order matters here. Sorted by name, progression01IntValue
    // would come first, since the digit 0 sorts before the letter S.
    EXPECT_THAT(Files::Read(DataFile("analytics/app.jsonl")),
                ::testing::StartsWith(
                    R"({"event":"progression","params":{"progressionStatus":"Start","progression01IntValue":"3"}})"))
        << "the parameters keep their order";
    EXPECT_THAT(Report("product.jsonl"), ElementsAre(Json::parse(R"({"event": "progression", "params": {
        "status": "Complete", "progression01": "level_3_L3", "progression02": "", "progression03": ""}})")));
    // An event tracked without parameters still gets an empty params object, so the lines of a
    // file keep one shape.
    EXPECT_THAT(Report("attribution.jsonl"), ElementsAre(Json{{"event", "abc123"}, {"params", Json::object()}}));
    EXPECT_THAT(Report("crash.jsonl"), ElementsAre(Json{{"key", "levelNumber"}, {"value", "3"}}));
    // As a double, 12.1f is about 12.1000004; the report has to say 12.1 for this comparison to
    // hold.
    EXPECT_THAT(Report("social.jsonl"), ElementsAre(Json::parse(R"({"event": "progression",
                                                                    "params": {"progression01Duration": 12.1, "level": 3}})")))
        << "a float as its shortest text reads";
}

TEST_F(ReportingClients, TheSocialClientFinishesStartingInTheNextFrame)
{
    int answers = 0;
    Services::Social().Init([&] { ++answers; }, {});
    // The callback and the flag both wait for the frame, so a caller may still finish its own
    // setup after Init returns.
    EXPECT_FALSE(Services::Social().IsInitialized());
    Frames();
    EXPECT_TRUE(Services::Social().IsInitialized());
    EXPECT_EQ(answers, 1);
}

TEST_F(ReportingClients, TheAttributionAppTokenIsNotWritten)
{
    Services::AttributionConfig config;
    config.appToken = "secret-app-token";
    Services::Attribution().Start(config);

    const std::string report = Files::Read(DataFile("analytics/attribution.jsonl"));
    // Finding the start event first proves that the report was written, without which the missing
    // token would prove nothing.
    EXPECT_THAT(report, ::testing::HasSubstr("\"start\""));
    EXPECT_THAT(report, ::testing::Not(::testing::HasSubstr("secret-app-token")));
}

TEST_F(ReportingClients, SwitchedOffCollectionWritesNothing)
{
    Services::AppAnalytics().SetCollectionEnabled(false);
    Services::CrashReporter().SetCollectionEnabled(false);
    Services::ProductAnalytics().SetEnabledEventSubmission(false);
    Services::AppAnalytics().LogEvent("NewInstall", {});
    Services::CrashReporter().SetCustomKey("levelId", "L1");
    Services::ProductAnalytics().AddProgressionEvent(Services::ProgressionStatus::Start, "level_0", "", "");

    // Not even the folder may exist, so it has to be created by the first line written and not
    // when the clients are installed.
    EXPECT_FALSE(std::filesystem::exists(DataFile("analytics")));
}

TEST_F(ReportingClients, AFolderThatCannotBeWrittenCostsOneWarningAndNothingElse)
{
    // A plain file in the place of the parent folder makes creating the folder fail whatever
    // rights the user has.
    Files::WriteAtomically(DataFile("blocked"), "a file where the folder should be");
    Host::ReportFolder folder(DataFile("blocked/analytics"));
    folder.Append("app.jsonl", R"({"event": "a", "params": {}})");
    // A second file in the same folder brings no second warning: the warning is given once for the
    // folder, not for each file or line.
    folder.Append("crash.jsonl", R"({"key": "b", "value": "c"})");

    EXPECT_EQ(log.Warnings().size(), 1u);
}

TEST_F(ReportingClients, AFullFileStartsAfreshAndKeepsTheOlderLinesBesideIt)
{
    // With a limit of 40 bytes, two lines make 32 and a third would make 48. So e2 starts a new
    // file and moves e0 and e1 aside, and e4 does the same with e2 and e3, which replace the older
    // pair.
    Host::ReportFolder folder(DataFile("reports"), 40);
    for (int line = 0; line < 5; ++line)
        folder.Append("app.jsonl", fmt::format(R"({{"event": "e{}"}})", line)); // 16 bytes with its line end

    EXPECT_EQ(Files::Read(DataFile("reports/app.jsonl")), "{\"event\": \"e4\"}\n");
    EXPECT_EQ(Files::Read(DataFile("reports/app.jsonl.1")), "{\"event\": \"e2\"}\n{\"event\": \"e3\"}\n");
}

} // namespace
} // namespace Testing
