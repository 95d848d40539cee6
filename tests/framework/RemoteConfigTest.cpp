/*
 * Runs the remote configuration against a scripted client and checks what reaches the settings
 * fields, the sent user properties, the events and the log. The fixture binds one shared settings
 * object into a fresh container, so a test scripts `remote`, runs Init and then reads the outcome
 * straight from `settings`. Values travel from the client as text and are converted to each
 * field's type in the order of the key table. That order decides which fields are already changed
 * when a conversion fails. Tests that need the fetch to stay open start Init themselves and
 * complete it by hand through `remote->fetch`.
 */
#include "RecordingClients.h"
#include "framework/analytics/AnalyticsInstaller.h"
#include "framework/analytics/VyraAnalytics.h"
#include "framework/config/VyraConfigValue.h"
#include "framework/config/VyraRemoteConfig.h"
#include "framework/data/VyraFrameworkData.h"
#include "framework/settings/VyraFrameworkSettings.h"
#include "framework/settings/VyraFrameworkSettingsRemoteConfigExtension.h"
#include "platform/Injection.h"
#include "platform/Preferences.h"
#include "platform/Time.h"

namespace Testing {
namespace {

using namespace Orvane;
using namespace Orvane::Framework;
using namespace Orvane::Framework::Settings::Extensions::VyraFrameworkSettingsRemoteConfigExtension;
using ::testing::ElementsAre;

class RemoteConfigTest : public EngineTest {
protected:
    void Configure(Runtime& runtime) override
    {
        EngineTest::Configure(runtime);
        clients.Provide();
        // A new client is made on every call, so anything scripted before the engine is configured
        // again is lost. `remote` is null until this has run.
        remote = std::make_shared<ScriptedRemoteConfig>();
        ProvideGlobal<Services::IRemoteConfigClient>(remote);
    }

    void SetUp() override
    {
        // The base comes first, then the bindings, and Resolve last, because the configuration can
        // only be built once the settings and both installers are in the container.
        EngineTest::SetUp();
        container = std::make_unique<Injection::Container>();
        container->Bind<VyraFrameworkSettings>().FromInstance(settings);
        Analytics::AnalyticsInstaller::Install(*container);
        Config::RemoteConfigInstaller::Install(*container);
        config = &container->Resolve<Config::VyraRemoteConfig>();
    }

    /// Runs the remote start to its end, and gives how it ended.
    TaskStatus RunInit()
    {
        // The owner is local, so the task has to end before this method returns; RunUntil sees to
        // that. Errors logged on the way are taken and dropped, which means a test of a failing
        // start must judge it by the returned status and not by the log.
        Object owner;
        const TaskHandle init = StartTask(owner, config->Init(true));
        EXPECT_TRUE(RunUntil([&] { return !init.IsRunning(); }));
        log.TakeErrors();
        return init.Status();
    }

    RecordingClients clients;
    std::shared_ptr<ScriptedRemoteConfig> remote;
    // Shared with the container, so the fields a test reads here are the same ones the
    // configuration writes.
    std::shared_ptr<VyraFrameworkSettings> settings = std::make_shared<VyraFrameworkSettings>();
    std::unique_ptr<Injection::Container> container;
    Config::VyraRemoteConfig* config = nullptr;
};

TEST_F(RemoteConfigTest, TheDefaultsAreTheKeyedFieldsInTableOrder)
{
    // The text form depends on the field's type: booleans become "True", numbers plain digits, and
    // the key group a JSON object. Some keys differ from the names of the accessors, such as
    // shouldShowTrackingNew for ShouldShowTracking, so renaming an accessor must not change its
    // key.
    const auto details = GetDefaultConfigDetails(*settings);
    std::vector<std::string> listed;
    listed.reserve(details.size());
    for (const auto& [key, value] : details)
        listed.push_back(fmt::format("{}={}", key, value));
    EXPECT_THAT(listed,
                ElementsAre("activeGameSetup=default", "IsOptimizationEnabled=True", "QualityUpdateInterval=300",
                            "LowFPSThreshold=45", "LowFPSFramesToIgnoreAtStart=250",
                            R"(ReachLevelEvents={"AppToken":{"android":"","iOS":""}})", "shouldShowTrackingNew=True",
                            "isAppTrackingStartsNativeNew=True", "appTrackingOkButton=OK",
                            "appTrackingTermsButton=Terms & Use", "latestAppVersion=0.0.0"));

    const auto values = GetConfigValues(*settings);
    // Stops the test on a mismatch, because the indexes below assume the same order as the list
    // above: 1 is IsOptimizationEnabled and 2 is QualityUpdateInterval.
    ASSERT_EQ(values.size(), details.size());
    EXPECT_EQ(values[1].second, SettingValue(true));
    EXPECT_EQ(values[2].second, SettingValue(300)) << "each field in its own type";
}

TEST_F(RemoteConfigTest, FetchedValuesAreWrittenIntoTheFieldsByType)
{
    remote->remote = {{"QualityUpdateInterval", "600"},
                      {"IsOptimizationEnabled", "false"},
                      {"LowFPSFramesToIgnoreAtStart", "4294967297"},
                      {"ReachLevelEvents", R"({"AppToken":{"iOS":"x","android":"y"}})"},
                      {"latestAppVersion", "1.10"}};
    EXPECT_EQ(RunInit(), TaskStatus::Completed);
    EXPECT_EQ(settings->QualityUpdateInterval(), 600);
    EXPECT_FALSE(settings->IsOptimizationEnabled());
    // 4294967297 is 2^32 + 1, so cutting it to 32 bits leaves 1. An oversized number therefore
    // neither fails the start nor falls back to the default of 250.
    EXPECT_EQ(settings->LowFPSFramesToIgnoreAtStart(), 1) << "the low 32 bits";
    EXPECT_EQ(settings->AdjustKeys.AppToken.android, "") << "the attribution keys are never overridden";
    EXPECT_EQ(settings->LatestAppVersion(), "1.10");
    EXPECT_EQ(settings->LowFPSThreshold(), 45) << "a key without a fetched value keeps its default";
    // Three hours, or 10800 seconds. The single element also proves that one start makes one
    // fetch.
    EXPECT_THAT(remote->expirations, ElementsAre(std::chrono::seconds(3 * 3600)));
    EXPECT_TRUE(config->IsInitialized());
    // The field itself holds 600 by now, so "300" shows that the defaults were handed to the
    // client before the fetched values were written.
    EXPECT_EQ(remote->defaults["QualityUpdateInterval"], "300") << "the defaults are the fields' values at the start";
}

TEST_F(RemoteConfigTest, ADebugOverrideWinsOverTheClientUntilItIsRemoved)
{
    remote->remote = {{"QualityUpdateInterval", "600"}};
    RunInit();
    settings->DebugOverrideValues = {{"QualityUpdateInterval", "120"}, {"IsOptimizationEnabled", "False"}};
    // Changing the override table does nothing by itself; the values reach the fields when they
    // are written again.
    SetConfigValues(*settings);
    EXPECT_EQ(settings->QualityUpdateInterval(), 120);
    EXPECT_FALSE(settings->IsOptimizationEnabled());

    settings->DebugOverrideValues.clear();
    SetConfigValues(*settings);
    EXPECT_EQ(settings->QualityUpdateInterval(), 600);
    // No value was fetched for this key and the field was false a moment ago, so True has to come
    // from the defaults registered at the start, not from the field's current content.
    EXPECT_TRUE(settings->IsOptimizationEnabled());
}

TEST_F(RemoteConfigTest, AValueThatDoesNotConvertStopsTheWalkAtItsKey)
{
    // Keys are written in table order. The first three convert and stay written, "fast" is no
    // number and ends the walk at LowFPSThreshold, and the valid "10" after it is not reached, so
    // that field keeps 250. Nothing is rolled back.
    remote->remote = {{"activeGameSetup", "[]"},
                      {"IsOptimizationEnabled", "false"},
                      {"QualityUpdateInterval", "600"},
                      {"LowFPSThreshold", "fast"},
                      {"LowFPSFramesToIgnoreAtStart", "10"}};
    EXPECT_EQ(RunInit(), TaskStatus::Failed);
    EXPECT_EQ(settings->ActiveGameSetup(), "[]");
    EXPECT_FALSE(settings->IsOptimizationEnabled());
    EXPECT_EQ(settings->QualityUpdateInterval(), 600);
    EXPECT_EQ(settings->LowFPSThreshold(), 45);
    EXPECT_EQ(settings->LowFPSFramesToIgnoreAtStart(), 250);
    EXPECT_FALSE(config->IsInitialized());
}

TEST_F(RemoteConfigTest, ANewInstallSendsItsFirstOpenAndAReturningOneDoesNot)
{
    clients.attribution->deviceId = "device";
    EXPECT_EQ(RunInit(), TaskStatus::Completed);
    // The cast drops the fraction of a second. The clock is read after the start has ended, so
    // both readings must fall within the same second.
    const std::string firstOpen = std::to_string(std::int64_t(Time::UnixNow()));
    EXPECT_EQ(Config::VyraRemoteConfig::FirstOpenTime(), firstOpen);
    EXPECT_THAT(clients.app->properties, ElementsAre("custom_first_open_time=" + firstOpen, "adjust_device_id=device",
                                                     "custom_first_open_version=1.0.0", "isNewUser=1"));
    EXPECT_THAT(clients.app->events, ElementsAre("custom_first_open"));

    // Saving the framework data is what turns the next start into that of a returning user.
    Data::VyraFrameworkData::Save();
    // Only the properties are cleared. The events are kept, so the single custom_first_open at the
    // end proves that the second start sent none.
    clients.app->properties.clear();
    // Moves the clock on, so that a time taken anew would differ from the stored one.
    Advance(10);
    EXPECT_EQ(RunInit(), TaskStatus::Completed);
    EXPECT_THAT(clients.app->properties,
                ElementsAre("custom_first_open_time=" + firstOpen, "adjust_device_id=device", "isNewUser=0"));
    EXPECT_THAT(clients.app->events, ElementsAre("custom_first_open"));
}

TEST_F(RemoteConfigTest, AReturningUserWithoutAStoredTimeSendsZero)
{
    // Saved data without an earlier Init gives a returning user for whom no first-open time was
    // ever stored.
    Data::VyraFrameworkData::Save();
    RunInit();
    EXPECT_EQ(clients.app->properties.front(), "custom_first_open_time=0");
}

TEST_F(RemoteConfigTest, AnUnavailableClientLeavesTheSettingsAndTheABValueEmpty)
{
    remote->status = Services::DependencyStatus::Unavailable;
    remote->remote = {{"latestAppVersion", "9"}, {"ABTestKey", "B"}};
    // An unavailable client is not a failure: the start completes, but it makes no fetch, so
    // neither scripted value arrives.
    EXPECT_EQ(RunInit(), TaskStatus::Completed);
    EXPECT_EQ(settings->LatestAppVersion(), "0.0.0");
    EXPECT_TRUE(remote->expirations.empty());
    EXPECT_EQ(config->GetABKeyValue(), "");
}

TEST_F(RemoteConfigTest, TheABValueComesFromTheFetchOnceItIsApplied)
{
    remote->remote = {{"ABTestKey", "B"}};
    // Leaves the fetch open until SetResult. RunInit cannot be used here, since it waits for the
    // end that the test is holding back.
    remote->answersAtOnce = false;
    Object owner;
    StartTask(owner, config->Init(true));
    EXPECT_EQ(config->GetABKeyValue(), "");
    remote->fetch.SetResult();
    Frames();
    EXPECT_EQ(config->GetABKeyValue(), "B");
}

TEST_F(RemoteConfigTest, ATimeOutCountsAsAppliedAndALaterFetchSaysItCameLate)
{
    remote->answersAtOnce = false;
    remote->remote = {{"latestAppVersion", "2.0"}};
    Object owner;
    StartTask(owner, config->Init(true));
    // The time-out runs as a second task beside Init and marks the configuration as initialized
    // without stopping the open fetch.
    StartTask(owner, config->CompleteTimeout(1));
    Advance(1.1);
    EXPECT_TRUE(log.Has("Completed by Timeout!"));
    EXPECT_TRUE(config->IsInitialized());

    remote->fetch.SetResult();
    Frames();
    EXPECT_TRUE(log.Has("Completed by Fetch but Game is already started!"));
    EXPECT_EQ(settings->LatestAppVersion(), "2.0") << "a late fetch still writes the settings";
}

TEST(VyraConfigValue, ReadsItsTextAsTheTypeAsked)
{
    EXPECT_TRUE(Config::VyraConfigValue("Yes").BooleanValue());
    // The whole text has to match a true word; starting with one is not enough.
    EXPECT_FALSE(Config::VyraConfigValue("yes please").BooleanValue());
    EXPECT_EQ(Config::VyraConfigValue("-12").LongValue(), -12);
    EXPECT_EQ(Config::VyraConfigValue("2.5").DoubleValue(), 2.5);
    // A fraction is refused and not cut to 2. A throw of this kind is how a text that does not fit
    // its type shows itself.
    EXPECT_THROW(Config::VyraConfigValue("2.5").LongValue(), std::invalid_argument);
}

} // namespace
} // namespace Testing
