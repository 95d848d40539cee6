/*
 * Runs the data, application and score services as components in a launched app and checks their
 * effects on the save, the haptics, the frame rate and the screen. Values pass from one run to the
 * next through SaveService, so tests of saved state set them, restart and add the component again.
 * Device settings likewise need a restart before the component is added.
 */
#include "CoreTest.h"
#include "core/application/ApplicationService.h"
#include "core/data/DataService.h"
#include "core/save/SaveService.h"
#include "core/score/ScoreService.h"
#include "platform/Haptics.h"

namespace Testing {
namespace {

using Orvane::ApplicationSystem::ApplicationService;
using Orvane::DataSystem::DataService;
using Orvane::SaveSystem::SaveService;
using Orvane::Services::ScoreService;

/// Counts what reaches the device.
class FakeHaptics final : public IHaptics {
public:
    void Pulse(HapticKind /*kind*/) override { ++pulses; }
    void Stop() override { ++stops; }

    int pulses = 0;
    int stops = 0;
};

class PlayerFlags : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        auto device = std::make_shared<FakeHaptics>();
        // Taken before the move, which leaves device empty. The pointer does not own the fake, so
        // it is good only while the provided service lives.
        haptics = device.get();
        ProvideGlobal<IHaptics>(std::move(device));
    }

    FakeHaptics* haptics = nullptr;
};

TEST_F(PlayerFlags, AreOnForANewPlayer)
{
    auto& data = NewObject().AddComponent<DataService>();
    EXPECT_TRUE(data.IsHapticEnabled());
    EXPECT_TRUE(data.IsNewUser());
    EXPECT_TRUE(Haptics::IsEnabled());
}

TEST_F(PlayerFlags, TurningHapticsOffSavesSwitchesTellsAndStops)
{
    auto& data = NewObject().AddComponent<DataService>();
    std::vector<bool> heard;
    data.OnHapticStatusChanged.Subscribe(data, [&](bool isOn) { heard.push_back(isOn); });

    data.SetIsHapticEnabled(false);
    EXPECT_FALSE(SaveService::Get("Vyra.DataService.IsHapticEnabled", true));
    EXPECT_FALSE(Haptics::IsEnabled());
    // Switching off also stops what may be playing, once. Later pulses are dropped before they
    // reach the device.
    EXPECT_EQ(haptics->stops, 1);
    Haptics::Pulse(HapticKind::Warning);
    EXPECT_EQ(haptics->pulses, 0);

    data.SetIsHapticEnabled(true);
    EXPECT_EQ(haptics->stops, 1);
    Haptics::Pulse(HapticKind::Selection);
    EXPECT_EQ(haptics->pulses, 1);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(PlayerFlags, SwitchHapticsAtTheStartAsSaved)
{
    SaveService::Set("Vyra.DataService.IsHapticEnabled", false);
    SaveService::Set("Vyra.DataService.IsNewUser", false);
    Restart();

    auto& data = NewObject().AddComponent<DataService>();
    EXPECT_FALSE(Haptics::IsEnabled());
    EXPECT_FALSE(data.IsNewUser());
}

// One case: the device's cores and screen width, with the frame rate expected for them.
struct Device {
    int cores;
    int width;
    int framesPerSecond;
};

class FrameRate : public CoreTest, public testing::WithParamInterface<Device> {};

TEST_P(FrameRate, DropsOnlyOnASingleCoreWithANarrowScreen)
{
    settings.device.processorCount = GetParam().cores;
    settings.device.screenSize = {GetParam().width, 960};
    // The app was launched in SetUp with other settings, so it starts again to run with these.
    Restart();

    NewObject().AddComponent<ApplicationService>();
    EXPECT_EQ(Application::TargetFrameRate(), GetParam().framesPerSecond);
    EXPECT_TRUE(Screen::NeverSleeps());
}

// 600 is still narrow and 601 is not, which pins the edge. The first case shows that a narrow
// screen alone, with two cores, keeps 60.
INSTANTIATE_TEST_SUITE_P(Devices, FrameRate,
                         testing::Values(Device{2, 400, 60}, Device{8, 1080, 60}, Device{1, 600, 30},
                                         Device{1, 601, 60}));

using Score = CoreTest;

TEST_F(Score, NeverFallsBelowZeroAndRaisesTheBest)
{
    auto& score = NewObject().AddComponent<ScoreService>();
    int added = 0;
    score.OnScoreAdded.Subscribe(score, [&] { ++added; });

    score.Add(10);
    // 10 with no earlier best is not reported as a new best, although BestScore gives 10 further
    // down.
    EXPECT_FALSE(score.HasNewBestScore());
    // 10 - 25 would be -15 and is held at 0. The final score follows it down, the best stays at
    // 10, and the event is raised for a loss as well.
    score.Add(-25);
    EXPECT_EQ(score.CurrentScore(), 0);
    EXPECT_EQ(score.PreviousScore(), 10);
    EXPECT_EQ(score.FinalScore(), 0);
    EXPECT_EQ(score.BestScore(), 10);
    EXPECT_EQ(added, 2);

    score.SetCurrentScore(-3);
    EXPECT_EQ(score.CurrentScore(), 0);
}

TEST_F(Score, KeepsTheSavedScoresAcrossARestart)
{
    NewObject().AddComponent<ScoreService>().Add(12);
    Restart();

    auto& score = NewObject().AddComponent<ScoreService>();
    // Only the final and the best score come back from the save. The current one starts again at
    // 0.
    EXPECT_EQ(score.CurrentScore(), 0);
    EXPECT_EQ(score.FinalScore(), 12);
    EXPECT_EQ(score.BestScore(), 12);

    score.Reset();
    EXPECT_EQ(score.BestScore(), 0);
    // The default of -1.0 would show if the key had been removed, so a 0 here means that Reset
    // stores a zero.
    EXPECT_EQ(SaveService::Get("Vyra.ScoreService.BestScore", -1.0), 0);
}

} // namespace
} // namespace Testing
