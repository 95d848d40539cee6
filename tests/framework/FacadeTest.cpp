/*
 * Exercises the static facade that game code calls, with and without a handler in the scene.
 * Before a handler starts, the facade reads its settings from Resources and drops reports;
 * afterwards it uses the handler's settings and passes reports on to the handler's analytics. A
 * recording subclass stands at the end of that path and turns each report into a line of text, so
 * tests compare whole lists, including their order.
 */
#include "framework/VyraFramework.h"
#include "framework/VyraFrameworkHandler.h"
#include "framework/analytics/ConversionValueHandler.h"
#include "framework/analytics/VyraAnalytics.h"
#include "framework/apptracking/AppTrackingService.h"
#include "framework/config/VyraRemoteConfig.h"
#include "framework/reachlevel/ReachLevelHandler.h"
#include "framework/settings/VyraFrameworkSettings.h"
#include "platform/assets/Resources.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Orvane;
using namespace Orvane::Framework;

/// Writes down what reaches it.
class RecordingAnalytics final : public Analytics::VyraAnalytics {
public:
    void OnGameStarted(int levelIndex, const std::string& levelId, const std::string& status) override
    {
        calls.push_back(fmt::format("started {} {} '{}'", levelIndex, levelId, status));
    }

    void OnGamePlayed(int levelIndex, const std::string& levelId, bool isSuccessful, const std::string& status) override
    {
        // The bool is printed as true or false, and the quotes keep an empty status visible.
        calls.push_back(fmt::format("played {} {} {} '{}'", levelIndex, levelId, isSuccessful, status));
    }

    void TrackProgression(const Analytics::ProgressionData& data) override { calls.push_back(data.ToString()); }
    void TrackEvent(const std::string& eventName, const Analytics::EventParameters& parameters) override
    {
        // Notes just the number of parameters, not their names or values.
        calls.push_back(fmt::format("event {} with {}", eventName, parameters.size()));
    }
    void TrackEvent(const std::string& eventName) override { calls.push_back("event " + eventName); }

    std::vector<std::string> calls;
};

class Facade : public EngineTest {
protected:
    void Configure(Runtime& runtime) override
    {
        EngineTest::Configure(runtime);
        // The name "stored" tells these settings apart from the fixture's own copy, which goes to
        // the handler, so a test can see which of the two the facade returns.
        Resources::Register<VyraFrameworkSettings>("VyraFrameworkSettings", [] {
            auto stored = std::make_shared<VyraFrameworkSettings>();
            stored->activeGameSetup = "stored";
            return stored;
        });
    }

    // Adds the handler and constructs it inside one Build callback, so it has its parts by the
    // time Build returns. The remote configuration gets the same settings and analytics objects as
    // the handler, which keeps all reports in one recorder.
    VyraFrameworkHandler& StartHandler()
    {
        return Build([&](GameObject& root) -> VyraFrameworkHandler& {
            auto& handler = root.AddComponent<VyraFrameworkHandler>();
            analytics->Construct(copy, std::make_shared<Analytics::ConversionValueHandler>(),
                                 std::make_shared<ReachLevel::ReachLevelHandler>());
            auto remote = std::make_shared<Config::VyraRemoteConfig>();
            remote->Construct(copy, analytics);
            handler.Construct(copy, analytics, remote, nullptr, std::make_shared<AppTracking::AppTrackingService>());
            return handler;
        });
    }

    std::shared_ptr<VyraFrameworkSettings> copy = std::make_shared<VyraFrameworkSettings>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

TEST_F(Facade, GivesTheStoredSettingsAndDropsReportsBeforeThereIsAHandler)
{
    // There is no handler yet, so this comes from the registered resource.
    ASSERT_TRUE(VyraFramework::Settings());
    EXPECT_EQ(VyraFramework::Settings()->ActiveGameSetup(), "stored");
    // These three calls must simply return; the missing handler is not an error.
    VyraFramework::OnGameStarted(0, "L1", "");
    VyraFramework::OnGamePlayed(0, "L1", true, "", true);
    VyraFramework::TrackEvent("nobody hears this");
    EXPECT_FALSE(VyraFramework::FrameworkHandler());
}

TEST_F(Facade, ForwardsEveryReportToTheHandlersAnalytics)
{
    copy->activeGameSetup = "copy";
    StartHandler();
    // Compares pointers: the facade has to hand out the very object given to the handler, not one
    // with equal fields.
    EXPECT_EQ(VyraFramework::Settings(), copy);

    VyraFramework::OnGameStarted(4, "L5", "");
    // The two calls differ in their last argument, which the recorder's override does not receive,
    // so both must arrive and give the same line.
    VyraFramework::OnGamePlayed(4, "L5", false, "skipped", false);
    VyraFramework::OnGamePlayed(4, "L5", false, "skipped", true);
    // The loose arguments are packed into one ProgressionData on the way; the duration is not
    // given and comes out as 0.
    VyraFramework::TrackProgression(Analytics::ProgressionStatus::Complete, "value", "level", 4, "L5");
    VyraFramework::TrackEvent("named");
    VyraFramework::TrackEvent("with", {{"a", 1}, {"b", std::string("two")}});

    EXPECT_THAT(analytics->calls,
                ::testing::ElementsAre("started 4 L5 ''", "played 4 L5 false 'skipped'", "played 4 L5 false 'skipped'",
                                       "Status: Complete  -- StatusValue: value   -- progression01: level   -- "
                                       "progression01IntValue: 4   -- progression01StringValue: L5   -- "
                                       "progression01Duration: 0",
                                       "event named", "event with with 2"));
}

TEST_F(Facade, RelaysTheApplicationsPauseOnlyOnceTheHandlerHasStarted)
{
    std::vector<bool> relayed;
    Object listener;
    // Subscribing works before there is a handler, and the same subscription serves after one has
    // started.
    VyraFramework::OnApplicationPaused().Subscribe(listener, [&](bool isPaused) { relayed.push_back(isPaused); });
    Pause();
    EXPECT_TRUE(relayed.empty());

    StartHandler();
    Pause();
    // One Pause call covers both going away and coming back, hence true followed by false.
    EXPECT_THAT(relayed, ::testing::ElementsAre(true, false));
}

} // namespace
} // namespace Testing
