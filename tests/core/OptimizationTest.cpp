/*
 * Runs the optimization service over simulated frames and checks how it moves the quality level
 * and what it saves. A case sets the frame rate, the settings, the quality or the saved level
 * first, then starts the service, since these are read from its start on, and runs to a given
 * frame. Frame numbers are exact because the service ignores the first 250 frames and judges the
 * average rate at every 300th. The frame counter that it relies on is also tested alone.
 */
#include "CoreTest.h"
#include "core/optimization/OptimizationService.h"
#include "core/save/SaveService.h"
#include "framework/settings/VyraFrameworkSettings.h"
#include "platform/Render.h"
#include "platform/Time.h"

namespace Testing {
namespace {

using namespace Orvane;

constexpr const char* SavedLevel = "Vyra.OptimizationService.CurrentQualityLevel";

/// The rate that the counter measures for a frame of 1/fps seconds, as the engine's float frame time gives it.
int MeasuredRate(int fps)
{
    // The cast cuts off the fraction, and 1/60 as a float is slightly too large, so 60 frames a
    // second measure as 59 and 30 as 29.
    return int(1.0 / double(float(1.0 / fps)));
}

class Optimization : public CoreTest {
protected:
    void Configure(Runtime& runtime) override
    {
        CoreTest::Configure(runtime);
        // The service loads the very object that the test holds, so a change to `settings` before
        // StartService reaches it.
        Resources::Register<VyraFrameworkSettings>("VyraFrameworkSettings", [this] { return settings; });
    }

    OptimizationService& StartService() { return NewObject("Optimization").AddComponent<OptimizationService>(); }

    /// Runs to the frame count given.
    void RunToFrame(std::int64_t frame)
    {
        // The target is an absolute frame number, not a number of frames to run; if it has already
        // been reached, nothing happens.
        while (Time::FrameCount() < frame)
            Frames();
    }

    std::shared_ptr<VyraFrameworkSettings> settings = std::make_shared<VyraFrameworkSettings>();
};

TEST_F(Optimization, AFastPhoneGoesUpOneLevelOnceAfterTheFramesItIgnores)
{
    Quality::SetLevel(1);
    StartService();
    RunToFrame(250);
    EXPECT_EQ(Quality::Level(), 1) << "the first 250 frames are ignored";
    RunToFrame(252);
    EXPECT_EQ(Quality::Level(), 2);
    // More intervals pass with fast frames, and the step up must not be repeated.
    RunToFrame(2000);
    EXPECT_EQ(Quality::Level(), 2);
    EXPECT_EQ(SaveSystem::SaveService::Get(SavedLevel, -1), 2);
}

TEST_F(Optimization, SlowFramesStepTheLevelDownEveryIntervalToTheLowestAndEachStepIsSaved)
{
    framesPerSecond = 30;
    SaveSystem::SaveService::Set(SavedLevel, 2);
    StartService();
    EXPECT_EQ(Quality::Level(), 2) << "the saved level is applied at the start";
    // One frame before the interval ends nothing has changed yet; the step comes with frame 300
    // and the next with 600.
    RunToFrame(299);
    EXPECT_EQ(Quality::Level(), 2);
    RunToFrame(300);
    EXPECT_EQ(Quality::Level(), 1);
    EXPECT_EQ(SaveSystem::SaveService::Get(SavedLevel, -1), 1);
    RunToFrame(599);
    EXPECT_EQ(Quality::Level(), 1);
    RunToFrame(600);
    EXPECT_EQ(Quality::Level(), 0);
    RunToFrame(2000);
    EXPECT_EQ(Quality::Level(), 0);
    EXPECT_EQ(SaveSystem::SaveService::Get(SavedLevel, -1), 0);
}

TEST_F(Optimization, AnAverageAtTheThresholdCountsAsLow)
{
    // The threshold is set to exactly what the counter measures, 59, so the case tells "at most"
    // from "less than".
    settings->lowFPSThreshold = MeasuredRate(framesPerSecond);
    Quality::SetLevel(1);
    StartService();
    RunToFrame(300);
    EXPECT_EQ(Quality::Level(), 0) << "no step up at the start, and one down at the interval";
}

TEST_F(Optimization, OnceDownItNeverGoesUpAgainInThisRunAndTheNextRunStartsWhereItEnded)
{
    framesPerSecond = 30;
    Quality::SetLevel(2);
    OptimizationService& first = StartService();
    // Kept now because `first` is destroyed below while its object, with the counter on it, lives
    // on.
    GameObject& object = first.GetGameObject();
    RunToFrame(300);
    EXPECT_EQ(Quality::Level(), 1);

    // A service made again beside a counter that now reads fast would step up at its start, but for the step down.
    framesPerSecond = 60;
    RunToFrame(400);
    Destroy(first);
    // Destruction is carried out with the frame, so the old service has to be gone before a new
    // one is added to the object.
    Frames();
    object.AddComponent<OptimizationService>();
    RunToFrame(2000);
    EXPECT_EQ(Quality::Level(), 1);

    Restart();
    // The level comes from the save that the step down wrote in the run before.
    StartService();
    EXPECT_EQ(Quality::Level(), 1);
}

TEST_F(Optimization, SwitchedOffItNeitherAppliesTheSavedLevelNorMeasures)
{
    settings->isOptimizationEnabled = false;
    SaveSystem::SaveService::Set(SavedLevel, 0);
    Quality::SetLevel(2);
    OptimizationService& service = StartService();
    RunToFrame(1000);
    EXPECT_EQ(Quality::Level(), 2);
    // The counter component is still there, but disabled.
    EXPECT_FALSE(service.GetComponent<FPSCounter>()->IsEnabled());
}

TEST_F(Optimization, ASavedLevelPastTheListIsClamped)
{
    SaveSystem::SaveService::Set(SavedLevel, 7);
    StartService();
    EXPECT_EQ(Quality::Level(), Quality::Count() - 1);
    // The limited level is also written back, so the save no longer holds the 7.
    EXPECT_EQ(SaveSystem::SaveService::Get(SavedLevel, -1), Quality::Count() - 1);
}

TEST_F(Optimization, TheAntiAliasingSwitchSetsTheSamplesOfTheLevelsPipeline)
{
    OptimizationService& service = StartService();
    service.EnableMSAA();
    EXPECT_EQ(Quality::RenderPipeline()->msaaSampleCount, 4);
    service.DisableMSAA();
    EXPECT_EQ(Quality::RenderPipeline()->msaaSampleCount, 1);
    EXPECT_TRUE(log.Has("MSAA:1"));
}

TEST_F(Optimization, TheCounterAveragesItsRangeAndSkipsAFrameThatTookNoTime)
{
    FPSCounter& counter = NewObject("Counter").AddComponent<FPSCounter>();
    counter.frameRange = 0;
    Frames();
    // A range of 0 would leave nothing to average; the next frame raises it to 1.
    EXPECT_EQ(counter.frameRange, 1);
    EXPECT_EQ(counter.AverageFPS(), MeasuredRate(60));

    counter.frameRange = 4;
    framesPerSecond = 30;
    Frames(2);
    // Two of four slots hold 29, so the sum of 58 over 4 gives 14 in whole numbers, the same as 29
    // / 2.
    EXPECT_EQ(counter.AverageFPS(), MeasuredRate(30) / 2) << "slots not yet written count as 0";
    EXPECT_EQ(counter.LowestFPS(), 0);
    Runtime::Current().Frame(0);
    // A frame of length 0 would have an infinite rate; it is not recorded. The highest is 29 and
    // not 59, so the change of range also dropped the earlier value.
    EXPECT_EQ(counter.HighestFPS(), MeasuredRate(30));
    EXPECT_EQ(counter.AverageFPS(), MeasuredRate(30) / 2);
}

} // namespace
} // namespace Testing
