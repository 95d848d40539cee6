/*
 * Drives the debug pages by reading rows, writing them and pressing buttons by category and name,
 * then checks the services, the save or the preferences behind them. Many rows stand for a service
 * that may not exist, so much of the file is about the values such rows show and the writes they
 * ignore. The fixture switches the console on before it registers the pages, because registering
 * with the console off adds none. A restart undoes both steps.
 */
#include "debug/DebugOptions.h"

#include "core/save/SaveService.h"
#include "core/score/ScoreService.h"
#include "debug/RemoteConfigOptions.h"
#include "debug/SROptionsStandardSetup.h"
#include "interface/finger/FingerController.h"
#include "levels/currency/CurrencyService.h"
#include "platform/Console.h"
#include "platform/Preferences.h"
#include "platform/Time.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <limits>

using namespace Engine;
using Orvane::SaveSystem::SaveService;
using Orvane::Services::ScoreService;
using Testing::EngineTest;

namespace {

/// The console on, with the pages that the game registers, acted on through the console as a tester would.
class DebugOptionsTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // This has to come before the registration, which does nothing while the console is off.
        console().SetEnabled(true);
        Orvane::Debug::RegisterOptionContainers();
        console().Open();
    }

    static DebugConsole& console() { return DebugConsole::Current(); }
    static OptionValue Read(std::string_view category, std::string_view name)
    {
        // A row that does not exist reads as this text, so a wrong name fails as an ordinary
        // mismatch instead of an access to an empty optional.
        return console().Read(category, name).value_or(OptionValue(std::string("<none>")));
    }
};

TEST_F(DebugOptionsTest, EveryPageIsRegisteredOnlyWithTheConsoleOn)
{
    std::vector<std::string> categories;
    for (const auto& page : console().Pages())
        categories.push_back(page.category);
    // ElementsAre compares the order too, so a page that is added or moved has to be changed here
    // as well.
    EXPECT_THAT(categories, testing::ElementsAre("Game", "Currency", "Score", "Save", "Quality", "RemoteConfig",
                                                 "FingerController", "Show InstanceId"));

    // The restart leaves the console off, and the same call now registers nothing.
    Restart();
    Orvane::Debug::RegisterOptionContainers();
    EXPECT_TRUE(console().Containers().empty());
}

TEST_F(DebugOptionsTest, TimeScaleIsWrittenAndABadOneRefused)
{
    EXPECT_TRUE(console().Write("Game", "TimeScale", 0.5f));
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_EQ(Read("Game", "TimeScale"), OptionValue(0.5f));

    // NaN compares false with everything, so a test for values below zero alone would let it
    // through. Each refused value leaves the 0.5 from above in place.
    for (float bad : {-1.f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        console().Write("Game", "TimeScale", bad);
        EXPECT_EQ(Time::Scale(), 0.5f) << bad;
    }
}

TEST_F(DebugOptionsTest, ForcePoolSetIsTheSavedFlag)
{
    EXPECT_EQ(Read("Game", "ForcePoolSet"), OptionValue(false));
    console().Write("Game", "ForcePoolSet", true);
    // The row has no state of its own: it reads and writes the saved value under this key, which
    // is false when unset.
    EXPECT_TRUE(SaveService::Get(SROptionsStandardSetup::ForcePoolSetKey, false));
    EXPECT_EQ(Read("Game", "ForcePoolSet"), OptionValue(true));
}

TEST_F(DebugOptionsTest, ScoresActOnTheScoreServiceAndANegativeCurrentScoreIsZero)
{
    EXPECT_EQ(Read("Score", "CurrentScore"), OptionValue(0.0));
    // No service exists yet, so this write is dropped. Had it gone to the save, the service added
    // next would start with a best score of 40.
    console().Write("Score", "BestScore", 40.0);

    auto& scores = NewObject().AddComponent<ScoreService>();
    console().Write("Score", "CurrentScore", 12.0);
    EXPECT_EQ(scores.CurrentScore(), 12);
    console().Write("Score", "CurrentScore", -3.0);
    EXPECT_EQ(scores.CurrentScore(), 0);
    EXPECT_EQ(scores.BestScore(), 0) << "written while there was no service";
    console().Write("Score", "BestScore", 40.0);
    EXPECT_EQ(scores.BestScore(), 40);
    EXPECT_EQ(Read("Score", "BestScore"), OptionValue(40.0));
}

TEST_F(DebugOptionsTest, SaveButtonsClearThePreferencesAndTheSave)
{
    Preferences::SetInt("Framework.SessionCount", 3);
    SaveService::Set("Vyra.LevelService.CurrentLevelNumber", 4);
    // Puts a file on disk, so that DeleteSave has something to remove.
    SaveService::Write();

    // The preferences and the save are separate stores, and each has its own button.
    EXPECT_TRUE(console().Press("Save", "ClearPlayerPrefs"));
    EXPECT_FALSE(Preferences::HasKey("Framework.SessionCount"));
    EXPECT_TRUE(log.Has("PlayerPrefs cleared successfully!"));

    EXPECT_TRUE(console().Press("Save", "DeleteSave"));
    EXPECT_FALSE(SaveService::HasSave());
    // The value has left memory as well as the disk.
    EXPECT_EQ(SaveService::Get("Vyra.LevelService.CurrentLevelNumber", 0), 0);
}

TEST_F(DebugOptionsTest, WithoutTheirServicesRowsReadZeroAndIgnoreWrites)
{
    // Write gives true because the row exists, even though there is no service to take the value.
    EXPECT_TRUE(console().Write("Currency", "Currency", 50.0));
    EXPECT_EQ(Read("Currency", "Currency"), OptionValue(0.0));
    EXPECT_TRUE(console().Write("Game", "Level", 7));
    EXPECT_EQ(Read("Game", "Level"), OptionValue(0));
    EXPECT_EQ(Read("Game", "GameState"), OptionValue(0));
    EXPECT_EQ(Read("Game", "LevelId"), OptionValue(std::string()));
    EXPECT_TRUE(log.Has("There is no service like : Orvane.LevelSystem.LevelService"));
    // These presses check only that each button exists and does nothing harmful without its
    // service.
    for (const char* button : {"LoadGameScene", "LoadMetaScene", "StartGame", "WinGame", "FailGame", "SkipGame"})
        EXPECT_TRUE(console().Press("Game", button)) << button;
    for (const char* button : {"DecreaseQualityLevel", "IncreaseQualityLevel", "EnableMSAA", "DisableMSAA"})
        EXPECT_TRUE(console().Press("Quality", button)) << button;
}

TEST_F(DebugOptionsTest, WithACurrencyServiceButNoCurrencyTheRowReadsZeroAndIgnoresWrites)
{
    auto& currencies = NewObject().AddComponent<Orvane::CurrencySystem::CurrencyService>();
    // Makes sure of the case under test: the service is there but its currency is not, so the row
    // has to check for both.
    ASSERT_FALSE(currencies.GetCurrency(0));
    EXPECT_TRUE(console().Write("Currency", "Currency", 50.0));
    EXPECT_EQ(Read("Currency", "Currency"), OptionValue(0.0));
}

TEST_F(DebugOptionsTest, OnceTheOverlayHasGoneIsHandActiveMakesNoOther)
{
    using Orvane::FingerSystem::FingerController;
    // Shown, the overlay removes its own object at its first update, and its type is then shutting down.
    console().Write("FingerController", "IsHandActive", true);
    // The write itself made the overlay, as nothing else in the test adds one.
    ASSERT_EQ(FindComponents<FingerController>().size(), 1u);
    Frames(2);
    ASSERT_TRUE(FingerController::IsShuttingDown());

    // A second write must not bring the overlay back while its type is shutting down. It is
    // ignored, without the log line about an object already destroyed.
    console().Write("FingerController", "IsHandActive", true);
    Frames();
    EXPECT_TRUE(FindComponents<FingerController>().empty());
    EXPECT_FALSE(log.Has("already destroyed"));
    EXPECT_EQ(Read("FingerController", "IsHandActive"), OptionValue(false));
}

TEST_F(DebugOptionsTest, FingerRowsWithoutAnOverlayReadTheirRestingValues)
{
    EXPECT_EQ(Read("FingerController", "IsHandActive"), OptionValue(false));
    EXPECT_EQ(Read("FingerController", "IsHandAlwaysActive"), OptionValue(false));
    EXPECT_EQ(Read("FingerController", "Scale"), OptionValue(1.f));
    EXPECT_EQ(Read("FingerController", "ImageIndex"), OptionValue(0));
    EXPECT_EQ(Read("FingerController", "HandRotation"), OptionValue(0.f));
    // With no overlay to take it the write is lost, and the row goes on reading 1.
    console().Write("FingerController", "Scale", 2.f);
    EXPECT_EQ(Read("FingerController", "Scale"), OptionValue(1.f));
    // The range belongs to the row, so it is known even without an overlay.
    EXPECT_EQ(console().FindRow("FingerController", "Scale")->option.maximum, 5);
}

TEST_F(DebugOptionsTest, TheRemoteConfigPageGoesThroughItsStates)
{
    namespace RemoteConfig = Orvane::Debug::RemoteConfigOptions;
    const auto pages = [] { return console().Pages().size(); };
    // Taken before any press, so that the last check can show that adding and removing leave no
    // page behind.
    const std::size_t before = pages();

    // Remove before any add: logs and leaves no page; a second remove does nothing.
    console().Press("RemoteConfig", "RemoveRemoteConfigSettings");
    EXPECT_EQ(log.Count("Remote config options disabled!"), 1);
    EXPECT_EQ(RemoteConfig::RemoteConfigContainer(), nullptr);
    console().Press("RemoteConfig", "RemoveRemoteConfigSettings");
    EXPECT_EQ(log.Count("Remote config options disabled!"), 1);

    console().Press("RemoteConfig", "AddRemoteConfigSettings");
    EXPECT_EQ(log.Count("Remote config options enabled!"), 1);
    ASSERT_NE(RemoteConfig::RemoteConfigContainer(), nullptr);
    // The container must be registered with the console, not merely created.
    EXPECT_THAT(console().Containers(), testing::Contains(RemoteConfig::RemoteConfigContainer()));

    console().Press("RemoteConfig", "RemoveRemoteConfigSettings");
    // Two, because the remove after an add logs again, while the repeated one above stayed silent.
    EXPECT_EQ(log.Count("Remote config options disabled!"), 2);
    EXPECT_EQ(pages(), before);
}

} // namespace
