/*
 * Runs tweens a tenth of a second per frame and takes away what they depend on: their owner, the
 * owner of a callback, the next target of a sequence, or a whole scene. Callbacks leave entries in
 * the fixture's journal, so its content and order show which of them still ran. The last test
 * measures memory instead: the replaced operator new counts while isCounting is set, and the count
 * with many running tweens must equal that of idle frames.
 */
#include "platform/Tasks.h"
#include "platform/tween/TweenFixture.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The sanitizers bring allocators of their own, which a partial replacement would mix with this one.
#ifndef __SANITIZE_ADDRESS__
#define COUNTS_ALLOCATIONS 1
#endif

namespace {

// Counts the allocations of the whole program while a test asks it to.
std::atomic<bool> isCounting = false;
// Atomic because operator new can be called from any thread of the program, not just the one
// running the test.
std::atomic<long> allocations = 0;

} // namespace

#ifdef COUNTS_ALLOCATIONS

// The replacements allocate with malloc, so they free with free; GCC cannot see that they belong together.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size)
{
    // The default array and nothrow forms of new forward to this one, so vectors, strings and
    // arrays are counted as well. Outside a counting window the test's own setup costs nothing.
    if (isCounting)
        ++allocations;
    // malloc(0) may return null, which would look like exhausted memory, so an empty request asks
    // for one byte.
    if (void* memory = std::malloc(size > 0 ? size : 1))
        return memory;
    // This form of new must not return null: callers use the result without a check.
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

// Compilers may call the sized form where the size is known. It has to be replaced along with the
// plain one so that both release with free what malloc gave.
void operator delete(void* memory, std::size_t /*size*/) noexcept
{
    std::free(memory);
}

#pragma GCC diagnostic pop

#endif

namespace Testing {
namespace {

using ::testing::ElementsAre;

using TweenLifetime = TweenTest;

// The watcher that owns both callbacks survives, so an empty journal proves that the tweens ended
// without completing, not that the callbacks were dropped with their owner.
TEST_F(TweenLifetime, TweensEndSilentlyWithTheirOwners)
{
    GameObject& moving = NewObject("moving");
    GameObject& counting = NewObject("counting");
    GameObject& watcher = NewObject("watcher");
    float value = 0;
    const Tween move = Tweens::Move(moving.GetTransform(), {5, 0, 0}, 1).OnComplete(watcher, Note("moved"));
    const Tween count = FloatTo(counting, value, 1, 1).OnComplete(watcher, Note("counted"));
    Frames(3);

    Destroy(moving);
    DestroyImmediate(counting);
    EXPECT_FALSE(count.IsActive());
    // Three frames have run before; twelve more reach 1.5 s, past the one-second end, so a tween
    // still alive would have completed and written its entry.
    Frames(12);
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenLifetime, ACallbackIsDroppedWithItsOwnOwnerWhileTheTweenGoesOn)
{
    float value = 0;
    GameObject& listener = NewObject("listener");
    // Tween and callback have different owners here. Of the 0.5 s one frame runs before the
    // listener goes and five after it, one more than needed, so the value must arrive at exactly
    // 3.
    FloatTo(NewObject(), value, 3, 0.5f).OnComplete(listener, Note("complete"));
    Frames();
    DestroyImmediate(listener);
    Frames(5);
    EXPECT_EQ(value, 3);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TweenLifetime, ATargetDestroyedInsideItsOwnCallbackIsNotTouchedAgain)
{
    GameObject& spinner = NewObject("spinner");
    GameObject& first = NewObject("first");
    GameObject& second = NewObject("second");
    // The callback destroys the object that owns both it and the tween, then still uses its
    // captured references, so the callable has to stay alive until it returns.
    Tweens::Move(spinner.GetTransform(), {1, 0, 0}, 0.2f).SetLoops(Tween::Endless).OnStepComplete(spinner, [&] {
        DestroyImmediate(spinner);
        journal.push_back("spinner gone");
    });
    // Inside a sequence, the next tween's target goes: that tween ends, and the sequence goes on.
    Sequence(first)
        .Append(
            Tweens::Move(first.GetTransform(), {1, 0, 0}, 0.2f).OnComplete(first, [&] { DestroyImmediate(second); }))
        .Append(Tweens::Move(second.GetTransform(), {1, 0, 0}, 0.2f))
        .AppendCallback(Note("sequence end"));
    Frames(10);

    EXPECT_THAT(journal, ElementsAre("spinner gone", "sequence end"));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenLifetime, ACallbackMayKillItsTweenAndStartOthersWhichBeginAtTheNextUpdate)
{
    float value = 0;
    float later = 0;
    GameObject& owner = NewObject();
    Tween self;
    // The handle is declared first because the lambda captures it by reference and needs it
    // assigned by the time the first loop ends.
    self = FloatTo(owner, value, 10, 1).SetEase(Ease::Linear).SetLoops(Tween::Endless).OnStepComplete(owner, [&] {
        self.Kill();
        FloatTo(owner, later, 1, 0.5f).SetEase(Ease::Linear).OnStart(owner, Note("later start"));
        journal.push_back("killed");
    });
    // The first loop ends on the tenth frame. The tween started in that callback must not advance
    // within the same update, so its value is still 0 and its start is not yet noted.
    Frames(10);
    EXPECT_THAT(journal, ElementsAre("killed"));
    EXPECT_EQ(value, 10);
    EXPECT_EQ(later, 0);

    Frames();
    EXPECT_THAT(journal, ElementsAre("killed", "later start"));
    // One frame of 0.1 s in a linear 0.5 s tween gives 0.2.
    EXPECT_NEAR(later, 0.2f, 1e-4);
    EXPECT_EQ(value, 10);
}

/// Sets everything going that can outlive it.
class Busy final : public Component {
public:
    // Starts four tweens that count as active: the move, the shake, the sequence and the delayed
    // call. The scale inside the sequence is not counted apart. Their callbacks and the routine
    // use this component, so they must not run once it is destroyed.
    void Start() override
    {
        Transform& transform = GetTransform();
        Tweens::Move(transform, {0, 5, 0}, 2).SetLoops(Tween::Endless, LoopType::Yoyo);
        Tweens::ShakeRotation(transform, {0, 0, 10}, 5);
        Sequence(*this)
            .Append(Tweens::Scale(transform, Vector3(2), 1))
            .AppendCallback([this] { GetGameObject().SetName("looped"); })
            .SetLoops(Tween::Endless);
        Tweens::DelayedCall(*this, 3, [this] { GetGameObject().SetName("called"); });
        StartRoutine(Sleep());
    }

private:
    Task Sleep()
    {
        co_await Seconds(5);
        GetGameObject().SetName("woken");
    }
};

class SceneTweens : public TweenTest {
protected:
    void Configure(Runtime&) override
    {
        Scenes::Register("Scenes/Main.scene", [](Scene&) {});
        Scenes::Register("Scenes/Game.scene", [](Scene& scene) { scene.CreateObject("busy").AddComponent<Busy>(); });
    }
};

TEST_F(SceneTweens, AnUnloadedSceneTakesItsTweensCallsAndWaitsWithIt)
{
    Scenes::LoadAsync("Game");
    Frames(2);
    // The scene holds one object, so the first root is the busy one. The Ref turns false once that
    // object is destroyed, which is checked after unloading.
    Ref<GameObject> busy = Scenes::Find("Game")->Roots().front()->GetGameObject();
    float value = 0;
    FloatTo(NewObject("stays"), value, 1, 2).OnComplete(*busy, Note("complete"));
    Frames(3);
    // Four tweens of Busy and the one of the object that stays.
    EXPECT_EQ(Tweens::ActiveCount(), 5);
    EXPECT_EQ(RunningTaskCount(), 1);

    Scenes::UnloadAsync("Game");
    Frames(2);
    EXPECT_FALSE(busy);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    EXPECT_EQ(RunningTaskCount(), 0);
    // Long enough for the two-second tween to finish. Its callback belongs to the destroyed object
    // and must stay silent.
    Advance(6);
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenLifetime, RunningTweensTakeNoMemoryFromFrameToFrame)
{
#ifndef COUNTS_ALLOCATIONS
    // GTEST_SKIP returns from the test. Without the counting operator new, both counts would be
    // zero and their equality would mean nothing.
    GTEST_SKIP() << "Allocations are counted without the sanitizers";
#endif
    constexpr int Count = 1000;
    Tweens::Reserve(Count + 10, 10);
    std::vector<Transform*> targets;
    targets.reserve(Count);
    for (int i = 0; i < Count; ++i)
        targets.push_back(&NewObject().GetTransform());
    // Ten frames are one second, so moves of 0.3 s turn around at least three times within the
    // window and the cost of looping is measured too.
    const auto countFrames = [&] {
        allocations = 0;
        isCounting = true;
        Frames(10);
        isCounting = false;
        return allocations.load();
    };
    Frames(2);
    // The frames themselves may allocate, so the result is compared with this baseline and not
    // with zero.
    const long idle = countFrames();

    float value = 0;
    for (Transform* target : targets)
        Tweens::Move(*target, {1, 2, 3}, 0.3f).SetLoops(Tween::Endless, LoopType::Yoyo);
    FloatTo(*targets[0], value, 1, 0.5f).SetLoops(Tween::Endless).OnStepComplete(*targets[0], [] {});
    Tweens::ShakePosition(*targets[1], One, 0.5f).SetLoops(Tween::Endless);
    Sequence(*targets[2])
        .Append(Tweens::Scale(*targets[2], Vector3(2), 0.2f))
        .AppendCallback([] {})
        .Append(Tweens::PunchScale(*targets[2], One, 0.2f))
        .SetLoops(Tween::Endless, LoopType::Yoyo);
    // Tweens begin at the next update; running two frames first keeps their start out of the
    // measurement.
    Frames(2);

    EXPECT_EQ(countFrames(), idle);
    EXPECT_EQ(Tweens::ActiveCount(), Count + 3);
}

} // namespace
} // namespace Testing
