/*
 * Builds sequences of tweens, runs them a number of frames at a time and checks the values they
 * write and the notes their callbacks leave in the journal. A frame is 0.1 s, so Frames(5) brings
 * a sequence to 0.5 s. The expected values follow from a tween's place in its sequence, its own
 * delay and its ease. The variables are written through references, so they have to outlive the
 * frames that are run.
 */
#include "platform/tween/TweenFixture.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

using Sequences = TweenTest;

TEST_F(Sequences, LayOutTweensByAppendJoinAndInsertWithTheirOwnDelays)
{
    // Append and the Joins after it share the place 0, and each tween's own delay counts from
    // there. At 0.5 s, a is at (0.5 - 0.2) / 0.6 = 0.5, c ended at 0.35, d is at (0.5 - 0.4) / 0.2
    // = 0.5 and e, inserted at 0.3, is at 0.2 / 0.4 = 0.5.
    float a = 0, b = 0, c = 0, d = 0, e = 0;
    GameObject& owner = NewObject();
    Sequence(owner)
        .Append(FloatTo(owner, a, 1, 0.6f).SetDelay(0.2f).SetEase(Ease::Linear))
        .Join(FloatTo(owner, b, 1, 0.6f).SetEase(Ease::Linear))
        .Join(FloatTo(owner, c, 1, 0.25f).SetDelay(0.1f).SetEase(Ease::Linear))
        .Join(FloatTo(owner, d, 1, 0.2f).SetDelay(0.4f).SetEase(Ease::Linear))
        .Insert(0.3f, FloatTo(owner, e, 1, 0.4f).SetEase(Ease::Linear))
        .AppendCallback(Note("end"));

    Frames(5);
    EXPECT_NEAR(a, 0.5f, 1e-4);
    EXPECT_NEAR(b, 0.5f / 0.6f, 1e-4);
    EXPECT_EQ(c, 1);
    EXPECT_NEAR(d, 0.5f, 1e-4);
    EXPECT_NEAR(e, 0.5f, 1e-4);
    EXPECT_TRUE(journal.empty());

    // The longest tween ends at 0.2 + 0.6 = 0.8 s, the eighth frame, and the appended callback has
    // its place right there.
    Frames(3);
    EXPECT_THAT(journal, ElementsAre("end"));
    EXPECT_EQ(a + b + c + d + e, 5);
}

TEST_F(Sequences, ReadEachStartValueWhenTheSequenceGetsThereEvenWithinOneStep)
{
    float value = 0;
    GameObject& owner = NewObject();
    Sequence(owner)
        .Append(FloatTo(owner, value, 5, 0.03f))
        .Append(FloatTo(owner, value, 2, 0.03f).SetRelative())
        .Append(FloatTo(owner, value, -1, 0.03f).SetRelative());
    // All three take 0.09 s together, less than this one frame. The value goes to 5, then to 5 + 2
    // = 7 and then to 7 - 1 = 6; start values read up front would lose the earlier steps.
    Frames();
    EXPECT_EQ(value, 6);
}

TEST_F(Sequences, AreLinearUnlessAnEaseBendsTheirWholeTime)
{
    float first = 0, second = 0, bentFirst = 0, bentSecond = 0;
    GameObject& owner = NewObject();
    Sequence(owner)
        .Append(FloatTo(owner, first, 1, 1).SetEase(Ease::Linear))
        .Append(FloatTo(owner, second, 1, 1).SetEase(Ease::Linear));
    Sequence(owner)
        .Append(FloatTo(owner, bentFirst, 1, 1).SetEase(Ease::Linear))
        .Append(FloatTo(owner, bentSecond, 1, 1).SetEase(Ease::Linear))
        .SetEase(Ease::OutQuad);
    // Halfway through the two seconds. OutQuad turns 0.5 into 1 - 0.5 × 0.5 = 0.75 of the whole,
    // which is 1.5 s: the first tween is done and the second half done.
    Frames(10);
    EXPECT_NEAR(first, 1, 1e-4);
    EXPECT_NEAR(second, 0, 1e-4);
    EXPECT_EQ(bentFirst, 1);
    EXPECT_NEAR(bentSecond, 0.5f, 1e-4);
}

TEST_F(Sequences, RunCallbacksAndTheirTweensCallbacksInTheOrderOfTheirPlaces)
{
    float value = 0;
    GameObject& owner = NewObject();
    Sequence(owner)
        .AppendCallback(Note("first"))
        .Append(FloatTo(owner, value, 1, 0.2f).OnStart(owner, Note("tween start")).OnComplete(owner, Note("tween end")))
        .AppendInterval(0.5f)
        .AppendCallback(Note("last"))
        .OnStart(owner, Note("start"))
        .OnComplete(owner, Note("complete"));
    Frames();
    EXPECT_THAT(journal, ElementsAre("start", "first", "tween start"));
    // The last callback is placed at 0.2 + 0.5 = 0.7 s, and the sequence's own completion has to
    // be told after it.
    Frames(7);
    EXPECT_THAT(journal, ElementsAre("start", "first", "tween start", "tween end", "last", "complete"));
}

TEST_F(Sequences, PassCallbacksBothWaysInAYoyoButNotWhenRewound)
{
    GameObject& owner = NewObject();
    Sequence(owner).AppendInterval(0.5f).AppendCallback(Note("yoyo")).AppendInterval(0.5f).SetLoops(2, LoopType::Yoyo);
    const Tween rewound = Sequence(owner).AppendInterval(0.5f).AppendCallback(Note("rewound")).AppendInterval(0.5f);
    // At 0.8 s both have passed their callback at 0.5 s, in the order in which the sequences were
    // made.
    Frames(8);
    rewound.Rewind();
    // The yoyo passes its callback again on the way back, at 1.5 s. The rewound one does not play
    // on by itself, or it would reach 0.5 s a second time within these frames.
    Frames(12);
    EXPECT_THAT(journal, ElementsAre("yoyo", "rewound", "yoyo"));
}

struct SequenceLoop {
    LoopType type;
    int loops;
    int frames;
    // Each loop lasts 1 s and adds 1 twice. After 13 frames, Restart is 0.3 s into its second
    // loop, at 0.3 / 0.5 = 0.6, while Yoyo is back at 0.7 s, at 1 + 0.2 / 0.5 = 1.4. Incremental
    // after 24 frames has 2 × 2 from whole loops and 0.4 / 0.5 = 0.8 on top.
    float value;
};

class SequenceLooping : public TweenTest, public ::testing::WithParamInterface<SequenceLoop> {};

TEST_P(SequenceLooping, RepeatsWhatItHolds)
{
    const SequenceLoop& loop = GetParam();
    float value = 0;
    GameObject& owner = NewObject();
    Sequence(owner)
        .Append(FloatTo(owner, value, 1, 0.5f).SetEase(Ease::Linear).SetRelative())
        .Append(FloatTo(owner, value, 1, 0.5f).SetEase(Ease::Linear).SetRelative())
        .SetLoops(loop.loops, loop.type);
    Frames(loop.frames);
    EXPECT_NEAR(value, loop.value, 1e-4);
}

// Incremental loops read the start values again, so relative steps go on from where the last loop ended.
INSTANTIATE_TEST_SUITE_P(
    Sequences, SequenceLooping,
    ::testing::Values(SequenceLoop{LoopType::Restart, 2, 13, 0.6f}, SequenceLoop{LoopType::Restart, 2, 20, 2},
                      SequenceLoop{LoopType::Yoyo, 2, 13, 1.4f}, SequenceLoop{LoopType::Yoyo, Tween::Endless, 33, 1.4f},
                      SequenceLoop{LoopType::Incremental, 3, 24, 4.8f}, SequenceLoop{LoopType::Incremental, 3, 30, 6}));

TEST_F(Sequences, HoldTweensThatLiveAndDieWithThem)
{
    float value = 0;
    float other = 0;
    GameObject& owner = NewObject();
    const Tween nested = FloatTo(owner, value, 1, 1).SetEase(Ease::Linear);
    const Tween sibling = FloatTo(owner, other, 1, 1).SetId("sibling");
    const Sequence sequence = Sequence(owner).Append(nested).Join(sibling);

    // A tween inside a sequence is driven by it alone, so neither call may have an effect: the
    // value is at 0.5 after five frames, not at 0 or 1.
    nested.Pause();
    nested.Complete();
    Frames(5);
    EXPECT_NEAR(value, 0.5f, 1e-4);

    // Killing one held tween by its id must leave the sequence and its other tween running.
    Tweens::Kill("sibling");
    Frames();
    EXPECT_FALSE(sibling.IsActive());
    EXPECT_TRUE(sequence.IsActive() && nested.IsActive());

    sequence.Kill();
    EXPECT_FALSE(nested.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(Sequences, CompleteRunsWhatTheyHoldToItsEnd)
{
    // A level bar: a punch of its scale, and beside it a count of its number.
    GameObject& bar = NewObject("bar");
    Transform& transform = bar.GetTransform();
    int shown = 0;
    const Tween change = Sequence(bar)
                             .Append(Tweens::PunchScale(transform, Vector3(0.25f), 0.25f))
                             .Join(Tweens::Value(bar, 0, 12, 0.5f, [&](int value) { shown = value; }))
                             .OnComplete(bar, Note("complete"));
    Frames();
    // Makes sure that the punch has begun, since otherwise the later check for a scale of One
    // would prove nothing.
    EXPECT_NE(transform.LocalScale(), One);

    change.Complete();
    // No frame runs after Complete, so the call itself has to write the end values and run the
    // callback.
    EXPECT_EQ(shown, 12);
    EXPECT_LT(Distance(transform.LocalScale(), One), 1e-5f);
    EXPECT_THAT(journal, ElementsAre("complete"));
}

TEST_F(Sequences, RefuseTweensThatHaveBegunOrBelongToAnother)
{
    float value = 0;
    GameObject& owner = NewObject();
    const Tween running = FloatTo(owner, value, 1, 1);
    Frames();
    const Tween nested = FloatTo(owner, value, 1, 1);
    Sequence(owner).Append(nested);
    // Both are turned down, each with a warning: running has already stepped, and nested is held
    // by the sequence before.
    Sequence(owner).Append(running).Append(nested);

    EXPECT_EQ(log.Warnings().size(), 2u);
    EXPECT_EQ(Tweens::ActiveCount(), 3);
    Frames(5);
    // A refused tween goes on by itself; after six frames it is 0.6 s into its one second.
    EXPECT_TRUE(running.IsActive());
}

} // namespace
} // namespace Testing
