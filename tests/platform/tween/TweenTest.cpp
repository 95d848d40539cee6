/*
 * Drives tweens frame by frame and compares the animated number, the journal and the handle's
 * state with values worked out by hand. At ten frames a second a one-second linear tween covers a
 * tenth of its way per frame, so expected values can be read off the frame counts. The cases cover
 * delay, easing, loops, speed, snapping, callbacks, ids, time scale, rewinding and exceptions.
 * Changing the fixture's frame rate would invalidate nearly every number here.
 */
#include "platform/Time.h"
#include "platform/tween/TweenFixture.h"

#include <cmath>
#include <stdexcept>

namespace Testing {
namespace {

using ::testing::ElementsAre;

using Tweening = TweenTest;

TEST_F(Tweening, BeginsAtTheNextUpdateAndReadsItsStartValueWhenItsDelayIsOver)
{
    float value = 0;
    FloatTo(NewObject(), value, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(3);
    EXPECT_EQ(value, 0);

    // Written while the delay of five frames still runs. The start is read when it ends, so five
    // frames later the value is halfway from 4 to 10, which is 7.
    value = 4;
    Frames(2);
    EXPECT_NEAR(value, 4, 1e-4);
    Frames(5);
    EXPECT_NEAR(value, 7, 1e-4);
    Frames(5);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(Tweening, EasesTheTimeAndUsesOutQuadWhenGivenNone)
{
    float plain = 0;
    float linear = 0;
    float inQuad = 0;
    GameObject& owner = NewObject();
    FloatTo(owner, plain, 1, 1);
    FloatTo(owner, linear, 1, 1).SetEase(Ease::Linear);
    FloatTo(owner, inQuad, 1, 1).SetEase(Ease::InQuad);
    Frames(5);
    // Halfway through, OutQuad gives 1 - 0.5 * 0.5 = 0.75 and InQuad gives 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(plain, 0.75f, 1e-5);
    EXPECT_NEAR(linear, 0.5f, 1e-5);
    EXPECT_NEAR(inQuad, 0.25f, 1e-5);
}

// One looping run from 0 to 10 and its expected state after some frames. A loop lasts ten frames,
// so the value moves by one per frame.
struct LoopCase {
    LoopType type;
    // The number of loops, or Tween::Endless.
    int loops;
    int frames;
    float value;
    // Finished loops, the last one included.
    int steps;
    bool isActive;
};

class Looping : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(Looping, RunsEachLoopAsItsTypeSays)
{
    const LoopCase& loop = GetParam();
    float value = 0;
    int steps = 0;
    GameObject& owner = NewObject();
    const Tween tween =
        FloatTo(owner, value, 10, 1).SetEase(Ease::Linear).SetLoops(loop.loops, loop.type).OnStepComplete(owner, [&] {
            ++steps;
        });
    Frames(loop.frames);
    EXPECT_NEAR(value, loop.value, 1e-4);
    EXPECT_EQ(steps, loop.steps);
    EXPECT_EQ(tween.IsActive(), loop.isActive);
}

// Yoyo after 12 frames is two frames into the way back: 10 - 2 = 8. Incremental begins each loop
// where the last one ended, so 25 frames give 20 + 5. After 53 endless Yoyo frames five loops are
// done and the sixth runs backwards: 10 - 3 = 7. A Yoyo of two loops ends at its start value, 0.
INSTANTIATE_TEST_SUITE_P(Tweening, Looping,
                         ::testing::Values(LoopCase{LoopType::Restart, 2, 15, 5, 1, true},
                                           LoopCase{LoopType::Restart, 2, 20, 10, 2, false},
                                           LoopCase{LoopType::Yoyo, 2, 12, 8, 1, true},
                                           LoopCase{LoopType::Yoyo, 2, 20, 0, 2, false},
                                           LoopCase{LoopType::Incremental, 3, 25, 25, 2, true},
                                           LoopCase{LoopType::Incremental, 3, 30, 30, 3, false},
                                           LoopCase{LoopType::Yoyo, Tween::Endless, 53, 7, 5, true},
                                           LoopCase{LoopType::Restart, Tween::Endless, 93, 3, 9, true}));

TEST_F(Tweening, RelativeEndsAreOffsetsFromTheStartValue)
{
    float value = 3;
    GameObject& owner = NewObject();
    FloatTo(owner, value, 5, 1).SetRelative().SetDelay(0.2f);
    Frames();
    // Changed within the delay of two frames, so the offset is added to this value: 10 + 5 = 15. A
    // start read at creation would give 8.
    value = 10;
    Frames(20);
    EXPECT_EQ(value, 15);
}

TEST_F(Tweening, ASpeedBasedTweenTakesAsLongAsItsDistanceAtThatSpeed)
{
    float once = 0;
    float patrol = 0;
    int legs = 0;
    GameObject& owner = NewObject();
    // The last argument is a speed once the tween is speed based: 10 units at 5 per second take 2
    // s, and each patrol leg of 4 units at 2 per second also takes 2 s.
    FloatTo(owner, once, 10, 5).SetSpeedBased().SetEase(Ease::Linear);
    FloatTo(owner, patrol, 4, 2)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Endless, LoopType::Yoyo)
        .OnStepComplete(owner, [&] { ++legs; });
    Frames(10);
    EXPECT_NEAR(once, 5, 1e-4);
    Frames(10);
    EXPECT_EQ(once, 10);

    Frames(5);
    EXPECT_NEAR(patrol, 3, 1e-4); // 2.5 s: a quarter of the way back
    EXPECT_EQ(legs, 1);
}

TEST_F(Tweening, WholeNumbersAreWrittenWhenSnappingAndForIntegers)
{
    float snapped = 0;
    std::vector<int> counted;
    GameObject& owner = NewObject();
    FloatTo(owner, snapped, 7, 1).SetSnapping();
    Tweens::Value(owner, 3, 10, 0.5f, [&](int value) { counted.push_back(value); });
    for (int frame = 0; frame < 10; ++frame) {
        Frames();
        // Checked after every frame, since a tween that rounded just its end would pass a single
        // check at the finish.
        EXPECT_EQ(snapped, std::round(snapped));
    }
    EXPECT_EQ(snapped, 7);
    // An assertion and not an expectation, because back() on an empty vector is undefined.
    ASSERT_FALSE(counted.empty());
    // Sorted order allows repeats and gaps: how many whole numbers appear depends on the frame
    // rate.
    EXPECT_TRUE(std::is_sorted(counted.begin(), counted.end()));
    EXPECT_EQ(counted.back(), 10);
}

TEST_F(Tweening, CallsBackOnStartAtEveryLoopAndOnComplete)
{
    float value = 0;
    GameObject& owner = NewObject();
    // The delay ends between the second and third frame, so the tween starts in the third with
    // 0.05 s already spent. Its loops end at 0.45 s and 0.65 s, seen in frames five and seven.
    FloatTo(owner, value, 1, 0.2f)
        .SetDelay(0.25f)
        .SetLoops(2)
        .OnStart(owner, Note("start"))
        .OnStepComplete(owner, Note("step"))
        .OnComplete(owner, Note("complete"));
    Frames(2);
    EXPECT_TRUE(journal.empty());
    Frames();
    EXPECT_THAT(journal, ElementsAre("start"));
    Frames(4);
    EXPECT_THAT(journal, ElementsAre("start", "step", "step", "complete"));
}

TEST_F(Tweening, KillStopsWhereItIsAndCompleteJumpsToTheEndThroughTheCallbacks)
{
    float killed = 0;
    float completed = 0;
    float endless = 0;
    GameObject& owner = NewObject();
    const Tween kill = FloatTo(owner, killed, 10, 1).SetEase(Ease::Linear).OnComplete(owner, Note("killed"));
    const Tween complete = FloatTo(owner, completed, 10, 1)
                               .SetLoops(3)
                               .OnStepComplete(owner, Note("step"))
                               .OnComplete(owner, Note("completed"));
    const Tween spin = FloatTo(owner, endless, 10, 1).SetLoops(Tween::Endless).OnComplete(owner, Note("endless"));
    Frames(5);

    kill.Kill();
    // Completing from the middle of the first of three loops still reports each loop, then the
    // completion.
    complete.Kill(true);
    // An endless tween has no end to jump to: it stops without calling OnComplete and keeps the
    // value it had.
    spin.Complete();
    EXPECT_NEAR(killed, 5, 1e-4);
    EXPECT_EQ(completed, 10);
    EXPECT_THAT(journal, ElementsAre("step", "step", "step", "completed"));
    EXPECT_FALSE(kill.IsActive() || complete.IsActive() || spin.IsActive());

    const float stoppedAt = endless;
    Frames(5);
    EXPECT_NEAR(killed, 5, 1e-4);
    EXPECT_EQ(endless, stoppedAt);
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(Tweening, IdsReachTweensByNameByIdAndByOwner)
{
    float named = 0;
    float owned = 0;
    float tagged = 0;
    float other = 0;
    GameObject& panel = NewObject("panel");
    GameObject& elsewhere = NewObject("elsewhere");
    const Tween byName = FloatTo(elsewhere, named, 1, 1).SetId("fade");
    const Tween byOwner = FloatTo(panel, owned, 1, 1);
    // Owned by the other object but carrying the panel's instance id, so calls that name the panel
    // reach this tween by id and byOwner by ownership.
    const Tween byId = FloatTo(elsewhere, tagged, 1, 1).SetId(TweenId(panel.InstanceID())).Pause();
    const Tween untouched = FloatTo(elsewhere, other, 1, 1).SetId("other");

    // An empty id must match nothing, not every tween that was given no id; byOwner has none and
    // is still active below.
    Tweens::Kill(TweenId());
    Tweens::Kill("fade");
    EXPECT_FALSE(byName.IsActive());
    EXPECT_TRUE(byOwner.IsActive() && byId.IsActive());

    Tweens::Play(panel);
    Frames(2);
    EXPECT_GT(tagged, 0);

    Tweens::Kill(panel);
    EXPECT_FALSE(byOwner.IsActive() || byId.IsActive());
    EXPECT_TRUE(untouched.IsActive());
}

TEST_F(Tweening, UnscaledTweensAndDelayedCallsIgnoreTheTimeScale)
{
    float scaled = 0;
    float unscaled = 0;
    GameObject& owner = NewObject();
    FloatTo(owner, scaled, 1, 1);
    FloatTo(owner, unscaled, 1, 1).SetUnscaled();
    Tweens::DelayedCall(owner, 0.5f, Note("called"));
    const Tween cancelled = Tweens::DelayedCall(owner, 0.5f, Note("cancelled"));
    // With scaled time standing still, the first tween stays at 0, while the delayed calls keep
    // counting without being told to. The killed one goes a frame before its half second is over.
    Time::SetScale(0);

    Frames(4);
    cancelled.Kill();
    EXPECT_TRUE(journal.empty());
    Frames();
    EXPECT_THAT(journal, ElementsAre("called"));
    EXPECT_EQ(scaled, 0);
    // OutQuad is at 0.75 after five of ten frames.
    EXPECT_GT(unscaled, 0.7f);
}

TEST_F(Tweening, RewindPutsTheStartValueBackAndPauses)
{
    float value = 2;
    GameObject& owner = NewObject();
    const Tween tween = FloatTo(owner, value, 12, 1).SetEase(Ease::Linear).SetDelay(0.2f);
    Frames(7);
    EXPECT_NEAR(value, 7, 1e-4);

    tween.Rewind();
    EXPECT_EQ(value, 2);
    Frames(5);
    EXPECT_EQ(value, 2);

    tween.Play();
    // The same seven frames lead to 7 again, so the rewind restored the delay too. Without those
    // two frames of waiting the value would be 9.
    Frames(7);
    EXPECT_NEAR(value, 7, 1e-4);
}

TEST_F(Tweening, ATweenOfNoDurationEndsAtTheNextUpdate)
{
    float value = 0;
    GameObject& owner = NewObject();
    FloatTo(owner, value, 5, 0).SetLoops(3).OnStepComplete(owner, Note("step")).OnComplete(owner, Note("complete"));
    // Even without a duration nothing is written at creation. The next update then runs all three
    // loops at once.
    EXPECT_EQ(value, 0);
    Frames();
    EXPECT_EQ(value, 5);
    EXPECT_THAT(journal, ElementsAre("step", "step", "step", "complete"));
}

TEST_F(Tweening, AThrowingCallbackCostsOneErrorLineAndAThrowingSetterEndsItsTween)
{
    float looping = 0;
    float failing = 0;
    GameObject& owner = NewObject();
    // Throws at the end of every loop, about fifteen times in thirty frames, yet accounts for one
    // of the two expected error lines. The other comes from the setter below.
    FloatTo(owner, looping, 1, 0.2f).SetLoops(Tween::Endless).OnStepComplete(owner, [] {
        throw std::runtime_error("step");
    });
    const Tween broken = Tweens::To(
        owner, [&] { return failing; },
        [&](float value) {
            // With the default OutQuad the third frame asks for 0.51, so the setter throws there
            // and the last stored value is 0.36.
            if (value > 0.5f)
                throw std::runtime_error("set");
            failing = value;
        },
        1.f, 1);
    Frames(30);

    EXPECT_EQ(log.TakeErrors().size(), 2u);
    EXPECT_FALSE(broken.IsActive());
    EXPECT_LE(failing, 0.5f);
    const float before = looping;
    Frames();
    EXPECT_NE(looping, before);
}

} // namespace
} // namespace Testing
