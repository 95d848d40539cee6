/*
 * Tests three small components by adding them to objects and looking at the outcome: the event
 * system's drag threshold, whether an object is active and in which scene it lives, and the order
 * of a pool's hooks and events. Objects are mostly made through Build, whose callback adds and
 * sets up the components together.
 */
#include "core/components/AdaptingEventSystemDragThreshold.h"
#include "core/components/BasePool.h"
#include "core/components/DontDestroyOnLoad.h"
#include "core/components/PlatformDependencyHandler.h"
#include "platform/ui/EventSystem.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Orvane;

using SmallComponents = EngineTest;

TEST_F(SmallComponents, ScaleTheDragThresholdWithTheScreensDensity)
{
    // The test never assigns eventSystem. The adapter finds the one on its own object.
    auto& adapter = Build([](GameObject& root) -> Utilities::AdaptingEventSystemDragThreshold& {
        root.AddComponent<Ui::EventSystem>();
        return root.AddComponent<Utilities::AdaptingEventSystemDragThreshold>();
    });
    EXPECT_EQ(adapter.eventSystem->pixelDragThreshold, 13); // 160 dpi
    // Twice the density gives twice the threshold, 13 to 26. Each result depends on the given dpi
    // alone: after the 0 in the middle, 62.5 still gives 5.
    for (const auto& [dpi, threshold] : {std::pair{320.f, 26}, {0.f, 0}, {62.5f, 5}, {56.25f, 4}}) {
        adapter.UpdatePixelDrag(dpi);
        EXPECT_EQ(adapter.eventSystem->pixelDragThreshold, threshold) << dpi;
    }

    // The first object's event system does not serve this adapter, which logs the lack and carries
    // on.
    NewObject().AddComponent<Utilities::AdaptingEventSystemDragThreshold>();
    EXPECT_EQ(log.Count("there is no event system assigned to the script"), 1);
}

TEST_F(SmallComponents, KeepAnObjectOnlyOnItsPlatformsAndAcrossLoads)
{
    auto& iosOnly = Build([](GameObject& root) -> GameObject& {
        root.AddComponent<PlatformDependencyHandler>().isIOS = true;
        return root;
    });
    auto& android = Build([](GameObject& root) -> GameObject& {
        root.AddComponent<PlatformDependencyHandler>().isAndroid = true;
        root.AddComponent<Utilities::DontDestroyOnLoad>();
        return root;
    });
    // The test runs as Android. An object for another platform is switched off, not destroyed, so
    // it can still be asked.
    EXPECT_FALSE(iosOnly.IsActiveSelf());
    EXPECT_TRUE(android.IsActiveSelf());
    EXPECT_EQ(&android.GetScene(), &Scenes::Persistent());
}

TEST_F(SmallComponents, TellThePoolsEventsAroundTheirOwnHooks)
{
    struct Pooled final : BasePool {
        void OnSpawned() override { calls.push_back("spawned"); }
        void OnDespawned() override { calls.push_back("despawned"); }
        std::vector<std::string> calls;
    };
    auto& pooled = NewObject().AddComponent<Pooled>();
    pooled.OnSpawnEvent.Subscribe(pooled, [&] { pooled.calls.push_back("spawn event"); });
    pooled.OnDespawnEvent.Subscribe(pooled, [&] { pooled.calls.push_back("despawn event"); });
    pooled.OnSpawn();
    pooled.OnDespawn();
    // Despawning mirrors spawning: listeners hear of a spawn after the object's own hook has run,
    // and of a despawn before it.
    EXPECT_EQ(pooled.calls, (std::vector<std::string>{"spawned", "spawn event", "despawn event", "despawned"}));
}

} // namespace
} // namespace Testing
