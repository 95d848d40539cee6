/*
 * Renders the runner, the enemies and the boss off screen, one at a time, and holds the triangles
 * and draw calls of the resulting frame to two fixed limits. The tests instantiate a template,
 * pass the character through `SetValue` so that it is dressed for its level, and give it to
 * `Picture`, which aims the shared camera, runs a frame, renders and returns the renderer's
 * figures. The character is then destroyed before the next one is made, since whatever is still in
 * the scene would be counted too.
 */
#include "content/characters/EnemyTemplates.h"
#include "content/characters/RunnerTemplate.h"
#include "gameplay/bars/ProgressBarBase.h"
#include "gameplay/upgrades/CharacterUpgrade.h"
#include "host/GlContext.h"
#include "host/render/GlRenderer.h"
#include "platform/Animation.h"
#include "platform/Render.h"
#include "platform/Tween.h"
#include "support/EngineTest.h"

#include <cstdlib>
#include <filesystem>

namespace Testing {
namespace {

using namespace Orvane;
using namespace ::Host;

/// Each character alone before a camera, drawn off screen: what it costs to draw, and a picture of it when
/// VYRA_TEST_PICTURES names a folder.
class CharacterLook : public EngineTest {
protected:
    // The same size as the context opened in `SetUp`; change the two together.
    CharacterLook() { settings.device.screenSize = {540, 960}; }

    void SetUp() override
    {
        EngineTest::SetUp();
        context = std::make_unique<GlContext>(ContextOptions{.title = "Tests", .size = {540, 960}, .isVisible = false});
        renderer = std::make_unique<GlRenderer>();
        GameObject& sun = NewObject("Sun");
        sun.GetTransform().SetRotation(LookRotation(Vector3{0.4f, -1, 0.6f}));
        sun.AddComponent<Light>();
        GameObject& eye = NewObject("Camera");
        eye.SetTag("MainCamera");
        camera = eye.AddComponent<Camera>();
        camera->clearFlags = CameraClear::SolidColor;
        camera->backgroundColor = Color::Rgb(0x9FD3F5);
    }

    void TearDown() override
    {
        // The renderer goes first, while the context that its GL calls depend on still exists.
        renderer.reset();
        context.reset();
        EngineTest::TearDown();
    }

    /// Dresses the character for `value` at once, as its owner's set-up does.
    template <class Owner>
    static void SetValue(Owner& owner, int value)
    {
        // `template` is needed because the type of `owner` depends on the parameter. The result is
        // dereferenced at once, so the owner's own object must carry the component.
        CharacterUpgrade& upgrade = *owner.GetGameObject().template GetComponent<CharacterUpgrade>();
        upgrade.Init(owner);
        owner.progressBarBase()->Init(upgrade, value);
        upgrade.CheckUpgrade(value, 0, 0, Ease::InOutBack);
    }

    /// Frames `character`, `height` tall, from `toward` it, and draws it.
    const FrameStats& Picture(const std::string& name, GameObject& character, float height, Vector3 toward)
    {
        const Vector3 middle = character.GetTransform().Position() + Vector3{0, height * 0.5f, 0};
        // The distance grows with the height, so characters of different sizes fill a similar part
        // of the picture: at 2.4 tall the camera stands 5.76 from a point 1.2 above the feet, at
        // 5.5 tall 13.2 away. `toward` may have any length but zero.
        camera->GetTransform().SetPosition(middle + Normalized(toward) * height * 2.4f);
        camera->GetTransform().LookAt(middle);
        Frames();
        renderer->Render();
        if (const char* folder = std::getenv("VYRA_TEST_PICTURES"))
            SavePng(renderer->ReadPixels(), (std::filesystem::path(folder) / (name + ".png")).string());
        return renderer->Stats();
    }

    std::unique_ptr<GlContext> context;
    std::unique_ptr<GlRenderer> renderer;
    Ref<Camera> camera;
};

/// A character, its level bar included, stays a small share of the frame's 30,000 triangles and 150 draws.
constexpr int CharacterTriangles = 2500;
// At 2,500 triangles, twelve characters would use up the frame's 30,000.
constexpr int CharacterDraws = 8;

TEST_F(CharacterLook, EveryStageOfTheRunnerIsCheapToDraw)
{
    for (const int value : {1, 15, 45, 120}) {
        Player& runner = Content::RunnerTemplate(value).Instantiate(Scenes::Active());
        SetValue(runner, value);
        Advance(0.5);
        const std::string name = "runner-" + std::to_string(value);
        // Copied, not bound by reference, because the second `Picture` below renders again with
        // the same renderer.
        const FrameStats front = Picture(name, runner.GetGameObject(), 2.4f, {0.3f, 0.25f, 1});
        EXPECT_LE(front.triangles, CharacterTriangles) << name;
        EXPECT_LE(front.drawCalls, CharacterDraws) << name;
        const FrameStats back = Picture(name + "-back", runner.GetGameObject(), 2.4f, {-0.4f, 0.35f, -1});
        EXPECT_LE(back.triangles, CharacterTriangles) << name;
        DestroyImmediate(runner.GetGameObject());
    }
}

TEST_F(CharacterLook, EveryEnemyAndTheBossAreCheapToDraw)
{
    for (const int value : {4, 15, 45, 120}) {
        Enemy& enemy = Content::EnemyTemplate(value).Instantiate(Scenes::Active());
        SetValue(enemy, value);
        const std::string name = "enemy-" + std::to_string(value);
        const FrameStats stats = Picture(name, enemy.GetGameObject(), 2.6f, {0.3f, 0.2f, -1});
        EXPECT_LE(stats.triangles, CharacterTriangles) << name;
        EXPECT_LE(stats.drawCalls, CharacterDraws) << name;
        DestroyImmediate(enemy.GetGameObject());
    }
    Boss& boss = Content::BossTemplate(150).Instantiate(Scenes::Active());
    SetValue(boss, 150);
    const FrameStats stats = Picture("boss", boss.GetGameObject(), 5.5f, {0.3f, 0.2f, -1});
    EXPECT_LE(stats.triangles, CharacterTriangles);
    EXPECT_LE(stats.drawCalls, CharacterDraws);
}

} // namespace
} // namespace Testing
