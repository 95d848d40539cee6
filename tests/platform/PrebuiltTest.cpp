/*
 * Checks building objects in budgeted steps over several frames: first the step queue on its own,
 * then templates prebuilt through it, then scenes whose loading waits for such builds. A
 * template's builder only queues steps; later frames run them, and the finished objects stay
 * asleep until Wake is called. Journals record when steps run and when components wake and start,
 * so order is checked as well as outcome. The scene tests also compare the fixed steps per frame
 * with those of a scene that loads without a prebuild.
 */
#include "support/EngineTest.h"

#include <algorithm>

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Notes when it wakes and when it first runs.
class Marker : public Component {
public:
    explicit Marker(std::vector<std::string>& journal, std::string label) : _journal(journal), _label(std::move(label))
    {}

    void Awake() override { _journal.push_back(_label + ".Awake"); }
    void Start() override { _journal.push_back(_label + ".Start"); }

private:
    std::vector<std::string>& _journal;
    std::string _label;
};

class EarlyMarker final : public Marker {
public:
    // Lower values wake first, so this marker comes before plain ones even when it is added last.
    static constexpr int ExecutionOrder = -50;
    using Marker::Marker;
};

/// Counts the fixed steps of each of its frames.
class StepCounter final : public Component {
public:
    void FixedUpdate() override { ++_steps; }
    void Update() override
    {
        // A frame's fixed steps come before its Update, so the count here is complete for the
        // frame and starts again from zero for the next.
        counts.push_back(_steps);
        _steps = 0;
    }

    std::vector<int> counts;

private:
    int _steps = 0;
};

TEST(Stages, AFrameRunsStepsUpToItsBudgetAndAStepsOwnStepsComeRightAfterIt)
{
    std::vector<std::string> ran;
    Stages stages;
    stages.Add(5, [&] {
        ran.push_back("a");
        // Queued while "a" runs, these two go ahead of "b", which was queued long before them.
        stages.Add(1, [&] { ran.push_back("a1"); });
        stages.Add(1, [&] { ran.push_back("a2"); });
    });
    stages.Add(20, [&] { ran.push_back("b"); });
    int left = 3;
    // A repeated step runs again until it returns false: left goes 3, 2, 1, 0, which makes three
    // runs.
    stages.AddRepeated(2, [&] {
        ran.push_back("c");
        return --left > 0;
    });

    // The first step runs whatever its cost; the next runs only while the budget covers it.
    EXPECT_EQ(stages.Run(4), -1);
    EXPECT_THAT(ran, ElementsAre("a"));
    // Run returns what is left of the budget: 10 - 1 - 1 = 8, too little for "b" at 20. The call
    // before overspent, 4 - 5 = -1.
    EXPECT_EQ(stages.Run(10), 8);
    EXPECT_THAT(ran, ElementsAre("a", "a1", "a2"));
    // This spends the whole budget on "b", so "c" has to wait although it costs only 2.
    stages.Run(20);
    EXPECT_THAT(ran, ElementsAre("a", "a1", "a2", "b"));
    EXPECT_FALSE(stages.IsDone());
    stages.RunAll();
    EXPECT_THAT(ran, ElementsAre("a", "a1", "a2", "b", "c", "c", "c"));
    EXPECT_TRUE(stages.IsDone());
}

class Prebuilding : public EngineTest {
protected:
    /// Each of its steps costs half a frame's budget, and makes one object with a marker.
    Template<> Planned(int steps)
    {
        return Template<>("Planned", [this, steps](GameObject& root, Stages& stages) {
            for (int i = 0; i < steps; ++i) {
                // The step runs in a later frame, after the loop has ended, so i must be captured
                // by value. The root is captured by reference and has to outlive the steps that
                // are still queued.
                stages.Add(Stages::FrameBudget / 2, [this, &root, i] {
                    root.CreateChild("part").AddComponent<Marker>(journal, "part" + std::to_string(i));
                    journal.push_back("built" + std::to_string(i));
                });
            }
            // Added last and at no cost, it shows that waking follows execution order and not the
            // order of building.
            stages.Add(0, [this, &root] { root.AddComponent<EarlyMarker>(journal, "early"); });
        });
    }

    std::vector<std::string> journal;
};

TEST_F(Prebuilding, StepsRunABudgetAFrameAndNothingWakesUntilAsked)
{
    Prebuilt prebuilt = Planned(5).Prebuild(NewObject().GetTransform());
    // Prebuild by itself runs no step.
    EXPECT_THAT(journal, IsEmpty());
    Frames();
    EXPECT_THAT(journal, ElementsAre("built0", "built1"));
    // Five steps at two a frame need three frames; this makes four in all. The journal holds no
    // Awake, though every part already has its marker.
    Frames(3);
    EXPECT_TRUE(prebuilt.IsBuilt());
    EXPECT_THAT(journal, ElementsAre("built0", "built1", "built2", "built3", "built4"));

    journal.clear();
    // Waking hands over the root and leaves the handle empty. Awake runs within this call, while
    // Start waits for the next frame.
    GameObject* root = prebuilt.Wake();
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(prebuilt);
    Frames();
    // Woken together in execution order, then creation order, as an instantiated template wakes.
    EXPECT_THAT(journal,
                ElementsAre("early.Awake", "part0.Awake", "part1.Awake", "part2.Awake", "part3.Awake", "part4.Awake",
                            "early.Start", "part0.Start", "part1.Start", "part2.Start", "part3.Start", "part4.Start"));
}

TEST_F(Prebuilding, WakingEarlyRunsTheRestOfTheStepsFirst)
{
    Prebuilt prebuilt = Planned(5).Prebuild(NewObject().GetTransform());
    Frames();
    journal.clear();
    prebuilt.Wake();
    // One frame built two parts, so Wake itself has to build the other three before it wakes
    // anything. No frame follows, hence no Start.
    EXPECT_THAT(journal, ElementsAre("built2", "built3", "built4", "early.Awake", "part0.Awake", "part1.Awake",
                                     "part2.Awake", "part3.Awake", "part4.Awake"));
}

TEST_F(Prebuilding, AThrowingStepLeavesNothingBehindAndADestroyedRootEndsTheBuild)
{
    const int before = Scenes::LiveObjectCount();
    GameObject& parent = NewObject();
    Prebuilt broken =
        Template<>("Broken", [this](GameObject& root, Stages& stages) {
            // This step succeeds, so when the next one throws there is already a child to clean up
            // along with the root.
            stages.Add(1, [this, &root] { root.CreateChild("half").AddComponent<Marker>(journal, "half"); });
            stages.Add(1, [] { throw std::runtime_error("no"); });
        }).Prebuild(parent.GetTransform());
    Prebuilt gone = Planned(5).Prebuild(parent.GetTransform());
    Frames();
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    EXPECT_FALSE(broken);
    EXPECT_EQ(broken.Wake(), nullptr);

    // The steps still queued refer to this root, so its destruction must drop them: "built2" must
    // never appear.
    DestroyImmediate(*gone.Root());
    Frames(4);
    EXPECT_EQ(gone.Wake(), nullptr);
    // Only the parent made above is left; both roots and their children are gone.
    EXPECT_EQ(Scenes::LiveObjectCount(), before + 1);
    EXPECT_THAT(journal, ElementsAre("built0", "built1"));
}

class ScenePrebuilding : public EngineTest {
protected:
    void Configure(Runtime&) override
    {
        Scenes::Register("Scenes/Main.scene", [](Scene& scene) { scene.CreateObject("main"); });
        Scenes::Register("Scenes/Plain.scene",
                         [](Scene& scene) { scene.CreateObject("counter").AddComponent<StepCounter>(); });
        // The level service's way: the scene's builder prebuilds, and a component of the scene wakes it.
        Scenes::Register("Scenes/Staged.scene", [this](Scene& scene) {
            GameObject& holder = scene.CreateObject("holder");
            holder.AddComponent<StepCounter>();
            // The handle can be set after the component is added because nothing in the scene
            // wakes while its builder runs.
            holder.AddComponent<Waker>().prebuilt =
                Template<>("Level", [this](GameObject& root, Stages& stages) {
                    for (int i = 0; i < 8; ++i) {
                        // Each step takes a whole frame's budget, so the eight of them spread over
                        // several frames.
                        stages.Add(Stages::FrameBudget, [this, &root] { root.AddComponent<Marker>(journal, "level"); });
                    }
                }).Prebuild(holder.GetTransform());
        });
    }

    // Configure can use this class above its declaration, since member function bodies see the
    // whole class.
    class Waker final : public Component {
    public:
        void Awake() override { prebuilt.Wake(); }
        Prebuilt prebuilt;
    };

    /// The fixed steps of the first frames of a scene loaded after `frames` frames of a fresh start, from the frame
    /// that it wakes in.
    std::vector<int> FirstSteps(std::string_view scene, int frames)
    {
        Restart();
        Frames(frames);
        const CompletionSource<> loading = Scenes::LoadAsync(std::string(scene));
        EXPECT_TRUE(RunUntil([&] { return loading.IsDone(); }));
        // The frame the scene woke in and these eleven give twelve counts, two rounds of the
        // six-frame pattern.
        Frames(11);
        return FindComponent<StepCounter>()->counts;
    }

    std::vector<std::string> journal;
};

TEST_F(ScenePrebuilding, ASceneWaitsOutOfSightForItsPrebuildsAndThenWakesWithThem)
{
    const CompletionSource<> loading = Scenes::LoadAsync("Staged");
    // Three frames are too few for eight full-budget steps, so the load is caught midway.
    Frames(3);
    EXPECT_FALSE(loading.IsDone());
    EXPECT_FALSE(Scenes::Find("Staged"));
    EXPECT_FALSE(FindComponent<Waker>());

    EXPECT_THAT(journal, IsEmpty());

    ASSERT_TRUE(RunUntil([&] { return loading.IsDone(); }));
    EXPECT_TRUE(Scenes::Find("Staged"));
    EXPECT_TRUE(FindComponent<Waker>());
    EXPECT_EQ(std::ranges::count(journal, "level.Awake"), 8);
}

TEST_F(ScenePrebuilding, ASceneBuiltOverFramesTakesTheFixedStepsAsOneLoadedAtOnce)
{
    // At 60 frames a second, 50 fixed steps a second fall in a pattern of six frames.
    for (const int frames : {2, 5}) {
        // Loading after 2 and after 5 frames begins at different points of the pattern. The staged
        // build takes extra frames, yet its scene must see the same counts from the frame it wakes
        // in.
        const std::vector<int> plain = FirstSteps("Plain", frames);
        // The size is checked first so that two empty lists cannot pass as equal.
        ASSERT_EQ(plain.size(), 12u);
        EXPECT_EQ(FirstSteps("Staged", frames), plain) << "loaded after " << frames << " frames";
    }
}

} // namespace
} // namespace Testing
