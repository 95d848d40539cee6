#pragma once

#include "host/GlContext.h"
#include "host/render/GlRenderer.h"
#include "platform/Render.h"
#include "platform/Ui.h"
#include "support/EngineTest.h"

#include <memory>

namespace Testing {

using namespace ::Host;

/// A running engine drawn off screen through the host's renderer, at the engine's screen size of 540 by 960.
class RenderTest : public EngineTest {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    /// Runs a frame and draws it.
    Image Draw();
    /// Writes the picture into the folder that VYRA_TEST_PICTURES names, when it names one.
    static void Keep(const Image& image, const std::string& name);

    /// A camera at `position` looking at `target`, clearing to black, tagged "MainCamera".
    static Camera& MakeCamera(Vector3 position, Vector3 target);
    static Light& MakeSun(Vector3 direction);
    static MeshRenderer& MakeMesh(std::shared_ptr<Mesh> mesh, Vector3 position, std::shared_ptr<Material> material);

    /// Where a world point lands on the screen, in whole pixels.
    static Vector2Int ScreenPoint(const Camera& camera, Vector3 world);

    std::unique_ptr<GlRenderer> renderer;

private:
    static std::unique_ptr<GlContext> _context;
};

/// The brightest channel minus the darkest, as a test of colour against grey.
int Saturation(Color32 color);

} // namespace Testing
