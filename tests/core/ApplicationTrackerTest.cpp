/*
 * Tests the singleton base through a small component of its own, and then the application tracker
 * that is built on it. The singleton tests cover the ways an instance comes and goes: made on
 * demand, found in the scene, refused as a second one, and destroyed. The tracker tests run on an
 * engine started with the core hooks and count the pause and quit events that reach a subscriber.
 */
#include "core/application/ApplicationTracker.h"

#include "CoreTest.h"

namespace Orvane::Tests {

// Counts its set-ups and teardowns, so that a test can tell whether the kept instance was set up
// once and left alone afterwards.
class Lonely final : public Utilities::SingletonMonobehavior<Lonely> {
public:
    void Init() override { ++inits; }
    void DeInit() override { ++deInits; }

    int inits = 0;
    int deInits = 0;
};

} // namespace Orvane::Tests

namespace Testing {
namespace {

using Orvane::ApplicationSystem::ApplicationTracker;
using Orvane::Tests::Lonely;

using Singleton = EngineTest;

TEST_F(Singleton, MakesItsInstanceOnDemandOnce)
{
    const Ref<Lonely> instance = Lonely::Instance();
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->Name(), "Lonely (Singleton)");
    EXPECT_EQ(instance->inits, 1);
    EXPECT_EQ(Lonely::Instance(), instance);
    EXPECT_EQ(FindComponents<Lonely>().size(), 1u);
}

TEST_F(Singleton, FindsTheOneInTheScene)
{
    auto& placed = NewObject("Placed").AddComponent<Lonely>();
    EXPECT_EQ(Lonely::Instance().Get(), &placed);
    EXPECT_EQ(placed.inits, 1);
}

TEST_F(Singleton, ASecondComponentDestroysItselfAndLeavesTheFirst)
{
    auto& first = NewObject("First").AddComponent<Lonely>();
    GameObject& other = NewObject("Other");
    other.AddComponent<Lonely>();

    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre("Another instance of Orvane.Tests.Lonely already exists! Destroying self..."));
    // Only the surplus component goes. The object that carried it stays alive, as it may hold
    // other components.
    EXPECT_FALSE(other.GetComponent<Lonely>());
    EXPECT_TRUE(other.IsAlive());
    EXPECT_TRUE(Lonely::HasInstance());
    EXPECT_EQ(Lonely::Instance().Get(), &first);
    // The end of the second component must neither clear the shared instance nor tear the first
    // one down.
    EXPECT_EQ(first.deInits, 0);
}

TEST_F(Singleton, ReturnsNoneOnceItsInstanceIsDestroyed)
{
    const Ref<Lonely> instance = Lonely::Instance();
    DestroyImmediate(instance->GetGameObject());

    EXPECT_FALSE(Lonely::HasInstance());
    // Asking again after the destruction gives none and logs it, where the very first request
    // would have made an instance.
    EXPECT_FALSE(Lonely::Instance());
    EXPECT_EQ(log.Count("[Singleton] Instance 'Orvane.Tests.Lonely' already destroyed. Returning null."), 1);
}

class Tracker : public CoreTest {
protected:
    int pauses = 0;
    int quits = 0;
    std::unique_ptr<Object> listener = std::make_unique<Object>();

    // Must come before the event under test, since the counts start with the subscription.
    void Listen()
    {
        ApplicationTracker::OnPause().Subscribe(*listener, [this] { ++pauses; });
        ApplicationTracker::OnQuit().Subscribe(*listener, [this] { ++quits; });
    }
};

TEST_F(Tracker, ExistsBeforeTheFirstSceneAndOutlivesSceneLoads)
{
    ASSERT_TRUE(ApplicationTracker::HasInstance());
    GameObject& object = ApplicationTracker::Instance()->GetGameObject();
    EXPECT_EQ(object.Name(), "ApplicationTracker (Singleton)");
    // Lying in the persistent scene is what lets the object outlive a scene load.
    EXPECT_EQ(&object.GetScene(), &Scenes::Persistent());
}

TEST_F(Tracker, RaisesEveryPauseAndNoResume)
{
    Listen();
    Pause();
    Pause();
    EXPECT_EQ(pauses, 2);
    EXPECT_EQ(log.Count("Writing save data to disk..."), 3);
}

TEST_F(Tracker, RaisesTheQuitOnce)
{
    Listen();
    Quit();
    EXPECT_EQ(quits, 1);
    // The quit is raised once per run, so a direct call after it reaches no subscriber.
    ApplicationTracker::RaiseOnQuit();
    EXPECT_EQ(quits, 1);
}

TEST_F(Tracker, RaisesTheQuitWhenItsObjectIsDestroyed)
{
    Listen();
    DestroyImmediate(ApplicationTracker::Instance()->GetGameObject());
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(ApplicationTracker::IsQuitting());
    // Destroying the tracker has already counted as the quit, so the real one adds nothing.
    Quit();
    EXPECT_EQ(quits, 1);
}

} // namespace
} // namespace Testing
