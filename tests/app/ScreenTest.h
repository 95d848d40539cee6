#pragma once

#include "host/GlContext.h"
#include "host/render/GlRenderer.h"
#include "platform/Render.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <memory>

namespace Testing {

/// A running engine drawn off screen through the host's renderer at 540 by 960, over a camera that clears to a plain
/// colour.
class ScreenTest : public EngineTest {
protected:
    static void SetUpTestSuite()
    {
        _context = std::make_unique<Host::GlContext>(
            Host::ContextOptions{.title = "Tests", .size = {540, 960}, .isVisible = false});
    }

    static void TearDownTestSuite() { _context.reset(); }

    void SetUp() override
    {
        EngineTest::SetUp();
        renderer = std::make_unique<Host::GlRenderer>();
    }

    void TearDown() override
    {
        renderer.reset();
        EngineTest::TearDown();
    }

    static Camera& MakeBackdrop(Color color)
    {
        GameObject& object = NewObject("Camera");
        object.SetTag("MainCamera");
        Camera& camera = object.AddComponent<Camera>();
        camera.clearFlags = CameraClear::SolidColor;
        camera.backgroundColor = color;
        return camera;
    }

    /// Runs a frame and draws it.
    Host::Image Draw()
    {
        Frames();
        renderer->Render();
        return renderer->ReadPixels();
    }

    /// Writes the picture into the folder that VYRA_TEST_PICTURES names, when it names one.
    static void Keep(const Host::Image& image, const std::string& name)
    {
        if (const char* folder = std::getenv("VYRA_TEST_PICTURES"))
            Host::SavePng(image, (std::filesystem::path(folder) / (name + ".png")).string());
    }

    /// How many pixels of the box, in screen pixels from the lower left, differ from `background`.
    static int Painted(const Host::Image& image, Vector2 centre, Vector2 size, Color32 background)
    {
        int count = 0;
        for (int y = int(centre.y - size.y / 2); y < int(centre.y + size.y / 2); ++y) {
            for (int x = int(centre.x - size.x / 2); x < int(centre.x + size.x / 2); ++x) {
                if (x < 0 || y < 0 || x >= image.width || y >= image.height)
                    continue;
                const Color32 pixel = image.AtScreen(x, y);
                const int difference = std::abs(pixel.r - background.r) + std::abs(pixel.g - background.g) +
                                       std::abs(pixel.b - background.b);
                count += difference > 30 ? 1 : 0;
            }
        }
        return count;
    }

    std::unique_ptr<Host::GlRenderer> renderer;

private:
    static inline std::unique_ptr<Host::GlContext> _context;
};

} // namespace Testing
