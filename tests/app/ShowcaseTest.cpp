#include "content/showcase/ShowcaseScene.h"
#include "host/GlContext.h"
#include "host/render/GlRenderer.h"
#include "platform/Render.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace ::Host;

/// The showcase scene, drawn off screen as the player would see it.
class Showcase : public EngineTest {
protected:
    void Configure(Runtime& /*runtime*/) override { Orvane::Content::RegisterShowcaseScene(); }
};

TEST_F(Showcase, AFrameShowsItsShapesWithinTheDrawingBudget)
{
    const GlContext context({.title = "Tests", .size = {540, 960}, .isVisible = false});
    GlRenderer renderer;
    for (int level = 0; level < Engine::Quality::Count(); ++level) {
        Engine::Quality::SetLevel(level);
        Advance(1);
        renderer.Render();
        const FrameStats& stats = renderer.Stats();
        EXPECT_LE(stats.triangles, 30000) << Engine::Quality::Get(level).name;
        EXPECT_LE(stats.drawCalls, 150) << Engine::Quality::Get(level).name;
        EXPECT_GT(stats.drawn, 20);
    }
    // The ball, the box and the pillar stand in the middle of the picture, in colour over the grey road.
    const Image image = renderer.ReadPixels();
    const Camera& camera = *Camera::Main();
    for (const char* name : {"Ball", "Box", "Pillar"}) {
        Ref<GameObject> shape;
        for (const Transform* root : Scenes::Active().Roots()) {
            if (root->GetGameObject().Name() == name)
                shape = root->GetGameObject();
        }
        ASSERT_TRUE(shape) << name;
        const Vector3 point = camera.WorldToScreenPoint(shape->GetTransform().Position());
        const Color32 pixel = image.AtScreen(int(point.x), int(point.y));
        EXPECT_GT(std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b}), 60) << name;
    }
}

} // namespace
} // namespace Testing
