/*
 * Runs coroutine tasks against an engine that each test steps by hand. A task is started on an
 * owner, runs at once to its first wait, and goes on as Frames or Advance turn the frame loop. The
 * tests read the outcome from variables the coroutines write by reference, from the handle's
 * status and from the count of running tasks. Those variables are locals of the test, so they must
 * outlive the tasks that write to them.
 */
#include "platform/Time.h"
#include "support/EngineTest.h"

#include <thread>

namespace Testing {
namespace {

using ::testing::ElementsAre;

class Host final : public Component {};

Task Journal(std::vector<std::string>& journal)
{
    journal.push_back("begin");
    co_await NextFrame();
    journal.push_back("frame");
    co_await EndOfFrame();
    journal.push_back("end of frame");
    co_await PhysicsStep();
    journal.push_back("physics step");
    co_await Seconds(0.5);
    journal.push_back("half a second");
}

using Tasks = EngineTest;

TEST_F(Tasks, RunAtOnceToTheFirstWaitAndThenWaitAsTold)
{
    std::vector<std::string> journal;
    const TaskHandle handle = StartTask(NewObject(), Journal(journal));
    EXPECT_THAT(journal, ElementsAre("begin"));
    EXPECT_EQ(RunningTaskCount(), 1);

    // One frame brings two entries, because the end of the frame that resumed the task is reached
    // before Frames returns.
    Frames();
    EXPECT_THAT(journal, ElementsAre("begin", "frame", "end of frame"));
    Frames(2);
    EXPECT_EQ(journal.back(), "physics step");
    // 0.45 s falls short of the half second and 0.1 s more makes 0.55 s, so the check does not
    // hang on the exact frame in which the wait began.
    Advance(0.45);
    EXPECT_EQ(journal.back(), "physics step");
    Advance(0.1);
    EXPECT_EQ(journal.back(), "half a second");
    EXPECT_EQ(handle.Status(), TaskStatus::Completed);
    EXPECT_EQ(RunningTaskCount(), 0);
}

TEST_F(Tasks, ScaledDelaysFollowTheTimeScaleAndUnscaledOnesDoNot)
{
    bool scaledDone = false;
    bool unscaledDone = false;
    GameObject& owner = NewObject();
    // The flag comes in as a parameter and not as a capture: parameters are kept in the
    // coroutine's frame, while captures belong to the lambda object, a temporary that is gone by
    // the time the task resumes.
    StartTask(owner, [](bool& done) -> Task {
        co_await Seconds(1);
        done = true;
    }(scaledDone));
    StartTask(owner, [](bool& done) -> Task {
        co_await UnscaledSeconds(1);
        done = true;
    }(unscaledDone));

    Time::SetScale(0.5f);
    // At half scale, 1.05 s count as 0.525 s for the scaled wait, so only the unscaled one is
    // over. The next second brings the scaled wait to 1.025 s.
    Advance(1.05);
    EXPECT_TRUE(unscaledDone);
    EXPECT_FALSE(scaledDone);
    Advance(1);
    EXPECT_TRUE(scaledDone);
}

TEST_F(Tasks, EndSilentlyWithTheirOwnerAndRoutinesAlsoWithDeactivation)
{
    int ticks = 0;
    const auto ticking = [](int& count) -> Task {
        for (;;) {
            ++count;
            co_await NextFrame();
        }
    };
    GameObject& object = NewObject();
    Host& host = object.AddComponent<Host>();
    const TaskHandle routine = host.StartRoutine(ticking(ticks));
    const TaskHandle task = StartTask(host, ticking(ticks));
    Frames();
    // Both tasks count once when started and once in the frame: 2 + 2.
    EXPECT_EQ(ticks, 4);

    // Deactivation ends what StartRoutine began but not what StartTask began, and a routine
    // started on the inactive object is Stopped from the outset.
    object.SetActive(false);
    Frames();
    EXPECT_EQ(routine.Status(), TaskStatus::Stopped);
    EXPECT_EQ(task.Status(), TaskStatus::Running);
    EXPECT_EQ(host.StartRoutine(ticking(ticks)).Status(), TaskStatus::Stopped);

    Destroy(object);
    Frames(2);
    EXPECT_EQ(task.Status(), TaskStatus::Stopped);
    EXPECT_EQ(RunningTaskCount(), 0);
}

TEST_F(Tasks, ARoutineMayStartInTheCreationStepAndOnADisabledComponent)
{
    struct Early final : Component {
        void Awake() override { StartRoutine(Count()); }
        Task Count()
        {
            for (;;) {
                ++ticks;
                co_await NextFrame();
            }
        }
        int ticks = 0;
    };
    auto& early = NewObject().AddComponent<Early>();
    Frames(2);
    // One tick from the start in Awake and one for each of the two frames.
    EXPECT_EQ(early.ticks, 3);

    // Disabling the component alone leaves its routine running, unlike deactivating its object.
    early.SetEnabled(false);
    Frames();
    EXPECT_EQ(early.ticks, 4);
}

TEST_F(Tasks, AnObjectDestroyedFromInsideItsOwnRoutineIsSafe)
{
    class SelfDestroyer final : public Component {
    public:
        void Start() override { StartRoutine(Run()); }

    private:
        Task Run()
        {
            co_await NextFrame();
            // The coroutine goes on after destroying its own owner, so its frame and this
            // component must both last until the next wait; the write to the name member relies on
            // it.
            DestroyImmediate(GetGameObject());
            // Still here until the frame ends.
            name = Name();
            co_await NextFrame();
            name = "never";
        }

        std::string name;
    };

    // Held as a Ref because that tests false once the object is destroyed, where a plain reference
    // would dangle.
    const Ref<GameObject> object = NewObject("doomed");
    object->AddComponent<SelfDestroyer>();
    Frames(4);
    EXPECT_FALSE(object);
    EXPECT_EQ(RunningTaskCount(), 0);
}

TEST_F(Tasks, NestedFailuresReachTheCallerAndAnUncaughtOneIsLoggedOnce)
{
    const auto failing = []() -> Task {
        co_await NextFrame();
        throw std::runtime_error("deep failure");
    };
    std::string caught;
    GameObject& owner = NewObject();
    // The callable is taken by value, so the coroutine's frame keeps its own copy across the wait.
    StartTask(owner, [](auto inner, std::string& message) -> Task {
        try {
            co_await inner();
        } catch (const std::runtime_error& error) {
            message = error.what();
        }
    }(failing, caught));
    const TaskHandle uncaught = StartTask(owner, failing());
    Frames(2);

    EXPECT_EQ(caught, "deep failure");
    EXPECT_EQ(uncaught.Status(), TaskStatus::Failed);
    // Two tasks threw, but the failure caught by its caller leaves no entry in the log.
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(Tasks, ATimeoutGivesTheStatusOrRunningWhenTimeRunsOut)
{
    std::vector<TaskStatus> results;
    const auto slow = [](double seconds, bool fails) -> Task {
        co_await Seconds(seconds);
        if (fails)
            throw std::runtime_error("late failure");
    };
    GameObject& owner = NewObject();
    // The waits run one after another: Completed at 0.2 s, Failed at 0.4 s, and the third gives up
    // at 1.4 s, before the 1.6 s checked below. Its work would throw at 2.4 s, which the last
    // Advance passes at 2.6 s.
    StartTask(owner, [](auto work, std::vector<TaskStatus>& out) -> Task {
        out.push_back(co_await Timeout(work(0.2, false), 1));
        out.push_back(co_await Timeout(work(0.2, true), 1));
        out.push_back(co_await Timeout(work(2, true), 1));
    }(slow, results));

    Advance(1.6);
    EXPECT_THAT(results, ElementsAre(TaskStatus::Completed, TaskStatus::Failed, TaskStatus::Running));
    EXPECT_TRUE(log.TakeErrors().empty());
    // The timed-out task goes on, and its failure is no longer anyone's to handle.
    Advance(1);
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(Tasks, AWorkerThreadHandsItsResultOverToTheFrameLoop)
{
    CompletionSource<int> answer;
    int received = 0;
    StartTask(NewObject(),
              [](CompletionSource<int> source, int& out) -> Task { out = co_await source; }(answer, received));
    // The copies of the source share one result. Setting it on the worker does not resume the task
    // there: received is still 0 after the join, and is written only when the frame loop runs.
    std::thread worker([answer] { answer.SetResult(42); });
    worker.join();
    EXPECT_EQ(received, 0);
    Frames();
    EXPECT_EQ(received, 42);
}

TEST_F(Tasks, ACancelledSourceStopsItsTaskSilently)
{
    CompletionSource<> never;
    const TaskHandle handle = StartTask(NewObject(), [](CompletionSource<> source) -> Task { co_await source; }(never));
    never.Cancel();
    Frames();
    EXPECT_EQ(handle.Status(), TaskStatus::Stopped);
}

TEST_F(Tasks, ConditionsAreTestedAtOnceAndThenEveryFrame)
{
    int value = 0;
    int checks = 0;
    bool passed = false;
    StartTask(NewObject(), [](int& v, int& c, bool& p) -> Task {
        // Counts the check, then yields the comparison. The first check sees 0 at the start and
        // the three frames see 1, 2 and 3, which makes four.
        co_await Until([&] { return ++c, v >= 3; });
        p = true;
    }(value, checks, passed));
    for (int i = 0; i < 3; ++i) {
        ++value;
        Frames();
    }
    EXPECT_TRUE(passed);
    EXPECT_EQ(checks, 4);
}

class Sleeper final : public Component {
public:
    void Start() override { StartRoutine(Sleep()); }

private:
    Task Sleep()
    {
        // Far longer than the test runs, so the wait can end only through the unloading of the
        // scene.
        co_await Seconds(10);
        GetGameObject().SetName("never");
    }
};

class PendingWork : public EngineTest {
protected:
    void Configure(Runtime&) override
    {
        Scenes::Register("Scenes/Main.scene", [](Scene&) {});
        Scenes::Register("Scenes/Game.scene", [](Scene& scene) { scene.CreateObject("host").AddComponent<Sleeper>(); });
    }
};

TEST_F(PendingWork, UnloadingASceneEndsItsWaits)
{
    Scenes::LoadAsync("Game");
    Frames();
    EXPECT_EQ(RunningTaskCount(), 1);
    Scenes::UnloadAsync("Game");
    Frames(2);
    EXPECT_EQ(RunningTaskCount(), 0);
}

} // namespace
} // namespace Testing
