/*
 * Checks how the scene service stacks scenes in layers, refuses bad or repeated requests and
 * decides that a scene is activated. Configure registers small scenes and settings, and the main
 * scene holds the service, which loads the initial scene from those settings. Loading takes time,
 * so each test first runs until nothing is loading, and does so again after its requests.
 */
#include "core/registry/VyraSettings.h"
#include "levels/scenes/SceneActivationHandler.h"
#include "levels/scenes/SceneService.h"
#include "platform/Time.h"
#include "platform/assets/Resources.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Orvane;
using SceneSystem::SceneService;
using Strings = std::vector<std::string>;

/// A first scene with the scene service, and scenes for it to load; "Scenes/Active.scene" reports itself activated.
class SceneLayers : public EngineTest {
protected:
    void Configure(Runtime& /*runtime*/) override
    {
        Scenes::Register("Scenes/Main.scene",
                         [](Scene& scene) { scene.CreateObject("Services").AddComponent<SceneService>(); });
        for (const char* path : {"Scenes/Game.scene", "Scenes/Level.scene", "Scenes/Other.scene"})
            Scenes::Register(path, [](Scene& scene) { scene.CreateObject("Content"); });
        Scenes::Register("Scenes/Active.scene", [](Scene& scene) {
            scene.CreateObject("Content").AddComponent<SceneSystem::SceneActivationHandler>();
        });
        Resources::Register<VyraSettings>("VyraSettings", [] {
            auto settings = std::make_shared<VyraSettings>();
            settings->initialScene.SetScenePath("Scenes/Active.scene");
            settings->gameScene.SetScenePath("Scenes/Game.scene");
            return settings;
        });
    }

    static SceneService& Service() { return *Vyra::GetService<SceneService>(); }

    // False means that something was still loading after 10 seconds.
    bool RunUntilLoaded()
    {
        return RunUntil([] { return !Service().IsAnySceneLoading(); }, 10);
    }

    static int LoadedCount(std::string_view name)
    {
        // Counts loaded scenes by bare name, such as "Level", not by path. This finds copies and
        // leftovers that the service's own list might not show.
        return int(std::ranges::count_if(Scenes::Loaded(), [&](const Scene* scene) { return scene->Name() == name; }));
    }
};

TEST_F(SceneLayers, UnloadTheRequestedLayerAndThoseAboveBeforeALoad)
{
    ASSERT_TRUE(RunUntilLoaded());
    EXPECT_EQ(Service().ActiveScenes(), Strings{"Scenes/Active.scene"});
    EXPECT_TRUE(Service().IsSceneActivated());

    // Layers may leave gaps: the initial scene is on 0, this one on 1 and the next on 3.
    // ActiveScenes gives each name in the form it was asked for, path or bare name.
    Service().LoadScene("Level", 1, false);
    ASSERT_TRUE(RunUntilLoaded());
    Service().LoadScene("Other", 3, false);
    ASSERT_TRUE(RunUntilLoaded());
    EXPECT_EQ(Service().ActiveScenes(), (Strings{"Scenes/Active.scene", "Level", "Other"}));
    EXPECT_EQ(Scenes::Active().Name(), "Other");

    // A request for layer 0 takes 0 and all above it, so the three earlier scenes go.
    Service().LoadScene("Scenes/Game.scene", 0, false);
    ASSERT_TRUE(RunUntilLoaded());
    EXPECT_EQ(Service().ActiveScenes(), Strings{"Scenes/Game.scene"});
    EXPECT_EQ(LoadedCount("Level") + LoadedCount("Other") + LoadedCount("Active"), 0);
}

TEST_F(SceneLayers, RefuseASecondRequestForAScene)
{
    ASSERT_TRUE(RunUntilLoaded());
    Service().CleanAndReload();
    Service().CleanAndReload();
    EXPECT_EQ(log.Count("Scenes/Game.scene is already loading!"), 1);
    ASSERT_TRUE(RunUntilLoaded());
    EXPECT_EQ(LoadedCount("Game"), 1);

    // An unknown scene is logged and does not leave the service loading for ever.
    Service().LoadScene("Missing", 1, false);
    ASSERT_TRUE(RunUntilLoaded());
    EXPECT_EQ(log.Count("Missing is not a valid scene!"), 1);
    EXPECT_TRUE(SceneService::IsSceneValid("Scenes/Level.scene") && SceneService::IsSceneValid("Level"));
}

TEST_F(SceneLayers, WaitForTheFallbackWhenNothingReportsTheSceneActivated)
{
    ASSERT_TRUE(RunUntilLoaded());
    // Lets any wait begun for the initial scene run out first, so that it cannot be what activates
    // the next one.
    Advance(6);
    Service().LoadScene("Other", 1, true);
    ASSERT_TRUE(RunUntilLoaded());
    EXPECT_FALSE(Service().IsSceneActivated());

    // At scale 0 game time stands still, and the fallback must stand still with it. Once the scale
    // is 1 again it ends within 5 seconds.
    Time::SetScale(0);
    Advance(10);
    EXPECT_FALSE(Service().IsSceneActivated());

    Time::SetScale(1);
    EXPECT_TRUE(RunUntil([] { return Service().IsSceneActivated(); }, 5));
}

} // namespace
} // namespace Testing
