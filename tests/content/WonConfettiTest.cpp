#include "ApplicationTest.h"
#include "levels/menus/GameWonMenu.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"

namespace Testing {
namespace {

using WonConfetti = ApplicationTest;

/// The confetti burst when the won menu appears, where the interface camera draws them and the world's camera does not:
/// drawn by the world's camera, they would be lost behind the road.
TEST_F(WonConfetti, BurstsWhereOnlyTheInterfaceCameraDrawsIt)
{
    ASSERT_TRUE(RunUntilReady());
    ASSERT_TRUE(RunUntil([] { return Game()->IsGamePlaying(); }, 5));
    Game()->WinGame();
    Advance(0.3);

    const auto menu = FindComponent<Orvane::MenuSystem::GameWonMenu>();
    ASSERT_TRUE(menu);
    ASSERT_FALSE(menu->conffeties.empty());
    const Camera& world = *FindWithTag("MainCamera")->GetComponent<Camera>();
    const Camera& interface = *FindWithTag("UICamera")->GetComponent<Camera>();
    for (const Ref<ParticleSystem>& flakes : menu->conffeties) {
        const LayerMask layer = MaskOf(flakes->GetGameObject().Layer());
        EXPECT_GT(flakes->ParticleCount(), 0);
        EXPECT_TRUE(interface.cullingMask & layer);
        EXPECT_FALSE(world.cullingMask & layer);
        // In front of the interface camera, and inside its view.
        const Vector3 seen = interface.WorldToViewportPoint(flakes->WorldPosition(flakes->Particles().front()));
        EXPECT_GT(seen.z, 0);
        EXPECT_GT(seen.y, -0.2f);
    }
}

} // namespace
} // namespace Testing
