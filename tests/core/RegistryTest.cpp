/*
 * Checks how services enter and leave the registry and how its settings are loaded.
 * CountingService records its own start and end, and EarlyCaller asks for it before its turn to
 * wake, which makes the lookup itself start the service. In the other cases a service registers as
 * soon as it is added to an active object, and drops out when that object is destroyed or the
 * engine restarts.
 */
#include "core/registry/BaseService.h"
#include "core/registry/VyraSettings.h"
#include "support/EngineTest.h"

namespace Orvane::Tests {

class CountingService final : public BaseService<CountingService> {
public:
    static constexpr int ExecutionOrder = -99;

    void Initialize() override
    {
        BaseService::Initialize();
        ++initializeCount;
        // Asked after the base class has done its part, so it shows that the service can already
        // be looked up while it is still initializing.
        wasRegisteredWhenInitialized = Vyra::HasService<CountingService>();
    }

    void DeInitialize() override
    {
        BaseService::DeInitialize();
        ++deInitializeCount;
    }

    int initializeCount = 0;
    int deInitializeCount = 0;
    bool wasRegisteredWhenInitialized = false;
};

/// Looks a service up in its own creation step, before the service's own has run.
class EarlyCaller final : public Engine::Component {
public:
    // Lower numbers wake first, so -200 comes before the service's -99.
    static constexpr int ExecutionOrder = -200;

    void Awake() override { found = Vyra::GetService<CountingService>(); }

    Engine::Ref<CountingService> found;
};

} // namespace Orvane::Tests

namespace Testing {
namespace {

using Orvane::Vyra;
using Orvane::Tests::CountingService;
using Orvane::Tests::EarlyCaller;

using Registry = EngineTest;

TEST_F(Registry, StartsAServiceOnItsFirstLookupAndOnlyOnce)
{
    // Both components are built as one tree, so that the service exists but has not woken when the
    // caller looks it up. Added one by one, the service would start at once.
    auto& caller = Build([](GameObject& root) -> EarlyCaller& {
        root.CreateChild("Service").AddComponent<CountingService>();
        return root.AddComponent<EarlyCaller>();
    });
    // Gives the service's own creation step time to run as well; it must not initialize a second
    // time.
    Frames(2);

    ASSERT_TRUE(caller.found);
    EXPECT_EQ(caller.found->initializeCount, 1);
    EXPECT_TRUE(caller.found->wasRegisteredWhenInitialized);
    EXPECT_EQ(Vyra::GetService<CountingService>(), caller.found);
}

TEST_F(Registry, ReportsAMissingServiceOnlyWhenAskedToFindOne)
{
    GameObject& hidden = NewObject("Hidden");
    // Set before the component is added, so the service never wakes and does not register.
    hidden.SetActive(false);
    hidden.AddComponent<CountingService>();

    const std::size_t linesBefore = log.Lines().size();
    EXPECT_FALSE(Vyra::HasService<CountingService>());
    EXPECT_EQ(log.Lines().size(), linesBefore);

    EXPECT_FALSE(Vyra::GetService<CountingService>());
    // The message names the class with its namespaces, joined by dots instead of colons.
    EXPECT_EQ(log.Count("There is no service like : Orvane.Tests.CountingService"), 1);
}

TEST_F(Registry, KeepsTheFirstOfTwoServicesOfOneClass)
{
    auto& first = NewObject("First").AddComponent<CountingService>();
    auto& second = NewObject("Second").AddComponent<CountingService>();

    // The rejected service still runs its Initialize, so a count of 1 does not mean that it is the
    // registered one.
    EXPECT_EQ(second.initializeCount, 1);
    EXPECT_EQ(log.Count("Orvane.Tests.CountingService service is already registered."), 1);
    EXPECT_EQ(Vyra::GetService<CountingService>().Get(), &first);

    // The end of the rejected service must not remove the entry, which belongs to the first.
    DestroyImmediate(second.GetGameObject());
    EXPECT_EQ(Vyra::GetService<CountingService>().Get(), &first);

    DestroyImmediate(first.GetGameObject());
    EXPECT_FALSE(Vyra::HasService<CountingService>());
}

TEST_F(Registry, ForgetsADestroyedServiceAndTakesItsSuccessor)
{
    auto& first = NewObject("First").AddComponent<CountingService>();
    Destroy(first.GetGameObject());
    // Destroy takes effect with the frame, unlike DestroyImmediate above.
    Frames();
    EXPECT_FALSE(Vyra::HasService<CountingService>());

    auto& next = NewObject("Next").AddComponent<CountingService>();
    EXPECT_EQ(Vyra::GetService<CountingService>().Get(), &next);
    EXPECT_EQ(next.initializeCount, 1);
}

TEST_F(Registry, BeginsEmptyAfterARestart)
{
    NewObject("Service").AddComponent<CountingService>();
    Restart();
    EXPECT_FALSE(Vyra::HasService<CountingService>());
}

TEST_F(Registry, LoadsTheSettingsOnceTheyAreThere)
{
    // A failed lookup must not be remembered, or the settings registered next would never be
    // found.
    EXPECT_EQ(Vyra::Settings(), nullptr);

    Resources::Register<Orvane::VyraSettings>("VyraSettings", [] {
        auto settings = std::make_shared<Orvane::VyraSettings>();
        settings->gameScene.SetScenePath("Scenes/Game.scene");
        return settings;
    });
    const auto settings = Vyra::Settings();
    ASSERT_NE(settings, nullptr);
    // The scene name is the path without its folder and extension.
    EXPECT_EQ(settings->GameScene().SceneName(), "Game");
    // The loader makes a new object at each call, so an equal pointer shows that the first result
    // was kept.
    EXPECT_EQ(Vyra::Settings(), settings);

    auto& service = NewObject("Service").AddComponent<CountingService>();
    EXPECT_EQ(service.Settings(), settings);
}

} // namespace
} // namespace Testing
