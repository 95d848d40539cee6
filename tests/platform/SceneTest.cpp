/*
 * Drives the engine frame by frame and checks the order of component callbacks, when destruction
 * and scene loads take effect, how errors are contained, and how placement and searches follow the
 * hierarchy. Recorders append their callbacks to one journal that the fixture owns, so a single
 * list shows the order across objects, while Counters tell how often Update ran. Some effects come
 * at once and others with the next frame, so where Frames or Advance stands between the steps is
 * part of what is tested.
 */
#include "support/EngineTest.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

/// Writes every callback it receives into one shared journal.
class Recorder : public Component {
public:
    explicit Recorder(std::vector<std::string>& journal, std::string label = "R")
        : _journal(journal), _label(std::move(label))
    {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(std::string_view what) { _journal.push_back(_label + "." + std::string(what)); }

    std::vector<std::string>& _journal;
    std::string _label;
};

class Early final : public Recorder {
public:
    // Lower runs first: a class that declares no order, such as Recorder, comes after -50.
    static constexpr int ExecutionOrder = -50;
    using Recorder::Recorder;
};

class Thrower final : public Component {
public:
    void Update() override { throw std::runtime_error("broken"); }
};

class Counter final : public Component {
public:
    void Update() override { ++updates; }
    int updates = 0;
};

class Lifecycle : public EngineTest {
protected:
    std::vector<std::string> journal; ///< Outlives the quit, which disables and destroys the recorders.
};

TEST_F(Lifecycle, BuiltObjectsWakeWholeInExecutionOrderAndStartBeforeTheirFirstUpdate)
{
    // Nothing wakes while the builder runs, so "built" comes before any Awake; the whole tree then
    // wakes inside Build, ahead of "instantiated". The late recorder is added first and sits on
    // the parent, so only the execution order can put early before it.
    Build([&](GameObject& root) -> GameObject& {
        root.AddComponent<Recorder>(journal, "late");
        root.CreateChild("child").AddComponent<Early>(journal, "early");
        journal.push_back("built");
        return root;
    });
    journal.push_back("instantiated");
    Frames(2);

    EXPECT_THAT(journal,
                ElementsAre("built", "early.Awake", "early.OnEnable", "late.Awake", "late.OnEnable", "instantiated",
                            "early.Start", "late.Start", "early.Update", "late.Update", "early.Update", "late.Update"));
}

TEST_F(Lifecycle, AnInactiveObjectWakesWhenFirstActivatedAndDisabledComponentsDoNotStart)
{
    GameObject& object = NewObject();
    object.SetActive(false);
    object.AddComponent<Recorder>(journal, "a");
    // A component that is switched off still gets its Awake when the object is activated, but no
    // OnEnable, Start or Update.
    object.AddComponent<Recorder>(journal, "b").SetEnabled(false);
    Frames();
    EXPECT_TRUE(journal.empty());

    object.SetActive(true);
    Frames();
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "a.Start", "a.Update"));
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrameAndDisablesBeforeDestroying)
{
    GameObject& parent = NewObject("parent");
    parent.AddComponent<Recorder>(journal, "parent");
    parent.CreateChild("child").AddComponent<Recorder>(journal, "child");
    Frames();
    journal.clear();

    const Ref<GameObject> child = parent.FindDescendant("child");
    // Parent and child still get this frame's Update. Both are then disabled before either gets
    // its OnDestroy, so an OnDisable can still count on the rest of the tree.
    Destroy(parent);
    EXPECT_TRUE(parent.IsAlive());
    Frames();

    EXPECT_THAT(journal, ElementsAre("parent.Update", "child.Update", "parent.OnDisable", "child.OnDisable",
                                     "parent.OnDestroy", "child.OnDestroy"));
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Name(), MissingReference);
}

TEST_F(Lifecycle, DestroyWithADelayWaitsForThatMuchGameTime)
{
    GameObject& object = NewObject();
    const Ref<GameObject> reference = object;
    Destroy(object, 0.5f);
    // 0.45 falls short of the delay and 0.55 in total is past it, which leaves a margin on either
    // side for the length of a frame.
    Advance(0.45);
    EXPECT_TRUE(reference);
    Advance(0.1);
    EXPECT_FALSE(reference);
}

TEST_F(Lifecycle, AThrowingUpdateCostsOneErrorLineAndTheOthersRunOn)
{
    // Created first, so that in each frame it throws before the counter's turn comes.
    NewObject().AddComponent<Thrower>();
    Counter& counter = NewObject().AddComponent<Counter>();
    Frames(3);

    EXPECT_EQ(counter.updates, 3);
    const std::vector<std::string> errors = log.TakeErrors();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_THAT(errors[0], ::testing::HasSubstr("broken"));
}

TEST_F(Lifecycle, UpdatesRunInCreationOrderWhateverTheClass)
{
    class Other final : public Recorder {
    public:
        using Recorder::Recorder;
    };
    // An override out of the engine's reach is still the one that runs.
    class Hidden final : public Recorder {
    public:
        using Recorder::Recorder;

    private:
        void Update() override { Recorder::Update(); }
    };

    GameObject& object = NewObject();
    object.AddComponent<Recorder>(journal, "a");
    object.AddComponent<Recorder>(journal, "b");
    // Stands between Recorders: updates grouped by class would run e before c and d.
    Other& c = object.AddComponent<Other>(journal, "c");
    object.AddComponent<Hidden>(journal, "d");
    Recorder& e = object.AddComponent<Recorder>(journal, "e");
    // The first frame takes up enabling and Start, the journal is then cleared, and the second
    // frame yields one label per Update, such as "a" from "a.Update".
    const auto updates = [&] {
        Frames();
        journal.clear();
        Frames();
        std::vector<std::string> updated;
        for (const std::string& entry : journal) {
            if (entry.ends_with(".Update"))
                updated.push_back(entry.substr(0, entry.find('.')));
        }
        return updated;
    };
    EXPECT_THAT(updates(), ElementsAre("a", "b", "c", "d", "e"));

    // Leaving and joining again in the middle, and joining at the end.
    c.SetEnabled(false);
    EXPECT_THAT(updates(), ElementsAre("a", "b", "d", "e"));
    // Enabled again, c returns to its old place between b and d and not to the end, where the new
    // f goes.
    c.SetEnabled(true);
    e.SetEnabled(false);
    object.AddComponent<Other>(journal, "f");
    EXPECT_THAT(updates(), ElementsAre("a", "b", "c", "d", "f"));
}

TEST_F(Lifecycle, AThrowerAmongItsOwnClassStopsOnlyItself)
{
    class Fragile final : public Component {
    public:
        void Update() override
        {
            // Counted before the throw, so a broken one also reaches 2 after two frames: it is
            // called again after its first failure.
            ++updates;
            if (isBroken)
                throw std::runtime_error("broken");
        }
        bool isBroken = false;
        int updates = 0;
    };

    std::array<Fragile*, 5> row{};
    for (Fragile*& fragile : row)
        fragile = &NewObject().AddComponent<Fragile>();
    row[1]->isBroken = true;
    row[3]->isBroken = true;
    Frames(2);

    for (const Fragile* fragile : row)
        EXPECT_EQ(fragile->updates, 2);
    EXPECT_EQ(log.TakeErrors().size(), 4u);
}

TEST_F(Lifecycle, ComponentsAddedDuringUpdateStartNextFrame)
{
    class Spawner final : public Component {
    public:
        void Update() override
        {
            if (!spawned)
                spawned = &GetGameObject().AddComponent<Counter>();
        }
        Counter* spawned = nullptr;
    };

    Spawner& spawner = NewObject().AddComponent<Spawner>();
    Frames();
    ASSERT_NE(spawner.spawned, nullptr);
    EXPECT_EQ(spawner.spawned->updates, 0);
    Frames();
    EXPECT_EQ(spawner.spawned->updates, 1);
}

TEST_F(Lifecycle, DisablingInsideUpdateSkipsTheRestOfThatFrame)
{
    Counter* second = nullptr;
    class Disabler final : public Component {
    public:
        void Update() override
        {
            if (target)
                target->SetEnabled(false);
        }
        Component* target = nullptr;
    };
    // Created before the counter, so its Update comes first and the counter's turn in that same
    // frame is still ahead.
    Disabler& disabler = NewObject().AddComponent<Disabler>();
    second = &NewObject().AddComponent<Counter>();
    disabler.target = second;
    Frames(2);
    EXPECT_EQ(second->updates, 0);
}

TEST_F(Lifecycle, ATemplateThatThrowsLeavesNothingBehind)
{
    const int before = Scenes::LiveObjectCount();
    const Template<GameObject> broken("Broken", [](GameObject& root) -> GameObject& {
        // Already exists when the builder throws, so both the root and this child have to be gone
        // once the exception leaves Instantiate.
        root.CreateChild("half");
        throw std::runtime_error("no");
    });
    EXPECT_THROW(broken.Instantiate(Scenes::Active()), std::runtime_error);
    EXPECT_EQ(Scenes::LiveObjectCount(), before);
}

using Hierarchy = EngineTest;

TEST_F(Hierarchy, WorldPlacementFollowsTheParents)
{
    GameObject& parent = NewObject("parent");
    parent.GetTransform().SetLocalPosition({1, 2, 3});
    parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    // Forward as the local position is (0, 0, 1): scaled to (0, 0, 2), turned to (2, 0, 0), moved
    // to (3, 2, 3).
    GameObject& child = parent.CreateChild("child", Forward);

    // A quarter turn about +y takes forward to the right.
    const Vector3 position = child.GetTransform().Position();
    EXPECT_NEAR(position.x, 3, 1e-5);
    EXPECT_NEAR(position.y, 2, 1e-5);
    EXPECT_NEAR(position.z, 3, 1e-5);

    // Leaving the parent keeps the world placement, so the local values take over what the parent
    // contributed: x goes from 0 to 3 and the scale from 1 to 2.
    child.GetTransform().SetParent(nullptr);
    EXPECT_NEAR(child.GetTransform().LocalPosition().x, 3, 1e-5);
    EXPECT_NEAR(child.GetTransform().LocalScale().x, 2, 1e-5);
    EXPECT_EQ(&child.GetScene(), &parent.GetScene());
}

TEST_F(Hierarchy, SearchesLookAtTheObjectThenDownOrUp)
{
    GameObject& root = NewObject("root");
    GameObject& middle = root.CreateChild("middle");
    Counter& deep = middle.CreateChild("deep").AddComponent<Counter>();
    EXPECT_EQ(root.GetComponentInChildren<Counter>().Get(), &deep);
    // Both searches include the object they start from, whereas GetComponent below does not go on
    // to the children.
    EXPECT_EQ(deep.GetComponentInParent<Counter>().Get(), &deep);
    EXPECT_FALSE(middle.GetComponent<Counter>());

    // Deactivating the middle hides the counter beneath it, though the counter's own object was
    // never switched off.
    middle.SetActive(false);
    EXPECT_FALSE(root.GetComponentInChildren<Counter>());
    EXPECT_EQ(root.GetComponentInChildren<Counter>(Inactive::Include).Get(), &deep);
    EXPECT_FALSE(FindComponent<Counter>());
}

TEST_F(Hierarchy, AnObjectCannotBecomeItsOwnDescendant)
{
    GameObject& root = NewObject("root");
    GameObject& child = root.CreateChild("child");
    EXPECT_THROW(root.GetTransform().SetParent(&child.GetTransform()), std::invalid_argument);
}

class SceneLoading : public EngineTest {
protected:
    void Configure(Runtime&) override
    {
        // Scenes are registered by path and found by the name without folder and extension, here
        // Main.
        Scenes::Register("Scenes/Main.scene", [](Scene& scene) { scene.CreateObject("main"); });
        Scenes::Register("Scenes/Game.scene", [](Scene& scene) { scene.CreateObject("game").AddComponent<Counter>(); });
    }
};

TEST_F(SceneLoading, ScenesLoadAndUnloadAdditivelyAtTheNextFrame)
{
    EXPECT_EQ(Scenes::Active().Name(), "Main");
    // The call returns before anything is loaded; the scene appears and the source completes
    // during the next frame.
    const CompletionSource<> loading = Scenes::LoadAsync("Game");
    EXPECT_FALSE(loading.IsDone());
    Frames();
    ASSERT_TRUE(loading.IsDone());
    EXPECT_TRUE(Scenes::Find("Game"));
    EXPECT_TRUE(FindComponent<Counter>());

    GameObject& kept = Scenes::Find("Game")->CreateObject("kept");
    Scenes::KeepAcrossLoads(kept);
    const Ref<GameObject> keptReference = kept;
    // Taken with the objects game and kept both alive; the unload removes game alone, hence one
    // fewer.
    const int objects = Scenes::LiveObjectCount();

    Scenes::UnloadAsync("Game");
    Frames();
    EXPECT_FALSE(Scenes::Find("Game"));
    EXPECT_FALSE(FindComponent<Counter>());
    EXPECT_TRUE(keptReference);
    EXPECT_EQ(Scenes::LiveObjectCount(), objects - 1);
}

TEST_F(SceneLoading, ASceneThatIsNotInTheBuildFailsItsLoad)
{
    // An unknown name does not throw from LoadAsync; the error waits in the source until Result is
    // asked for.
    const CompletionSource<> loading = Scenes::LoadAsync("Nowhere");
    Frames();
    EXPECT_THROW(loading.Result(), std::invalid_argument);
}

} // namespace
} // namespace Testing
