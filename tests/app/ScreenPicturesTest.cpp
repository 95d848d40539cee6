/*
 * Draws each screen of the shared tour into an invisible window at three sizes and checks the
 * picture and its cost. The fixture sets up a GL context, the tour and a renderer, and the tour
 * then calls back once for each screen it shows. Each call renders, reads the pixels back and
 * checks their size and the draw statistics. The images reach disk only when a folder is named.
 */
#include "content/ScreenTour.h"
#include "host/GlContext.h"
#include "host/render/GlRenderer.h"

#include <fmt/format.h>

#include <filesystem>
#include <memory>

namespace Testing {
namespace {

/// Every screen drawn off screen at each size, as the player sees it; with VYRA_TEST_PICTURES set, the pictures are
/// kept there as "screen-NAME-WxH.png", to be looked at.
class ScreenPictures : public ScreenTour, public ::testing::WithParamInterface<Vector2Int> {
protected:
    ScreenPictures() : ScreenTour(GetParam()) {}

    void SetUp() override
    {
        context = std::make_unique<::Host::GlContext>(
            ::Host::ContextOptions{.title = "Tests", .size = GetParam(), .isVisible = false});
        ScreenTour::SetUp();
        renderer = std::make_unique<::Host::GlRenderer>();
    }

    void TearDown() override
    {
        // Takes things down in the reverse order of SetUp, so the renderer goes while its context
        // still exists.
        renderer.reset();
        ScreenTour::TearDown();
        context.reset();
    }

    std::unique_ptr<::Host::GlContext> context;
    std::unique_ptr<::Host::GlRenderer> renderer;
};

TEST_P(ScreenPictures, DrawsEveryScreenWithinTheFrameBudget)
{
    int screens = 0;
    Tour([&](const std::string& screen, const Transform*) {
        renderer->Render();
        const ::Host::Image image = renderer->ReadPixels();
        EXPECT_EQ(image.width, GetParam().x) << screen;
        EXPECT_EQ(image.height, GetParam().y) << screen;
        const auto& stats = renderer->Stats();
        EXPECT_LE(stats.drawCalls, 150) << screen;
        EXPECT_LE(stats.triangles, 30000) << screen;
        ++screens;
        if (const char* folder = std::getenv("VYRA_TEST_PICTURES"))
            ::Host::SavePng(image, (std::filesystem::path(folder) /
                                    fmt::format("screen-{}-{}x{}.png", screen, GetParam().x, GetParam().y))
                                       .string());
    });
    // The checks above run only inside the callback, so without this count a tour that showed
    // nothing, or stopped early, would pass.
    EXPECT_EQ(screens, 9);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenPictures,
                         ::testing::Values(Vector2Int{540, 960}, Vector2Int{540, 1200}, Vector2Int{768, 1024}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

} // namespace
} // namespace Testing
