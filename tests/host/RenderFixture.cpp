/*
 * Gives the rendering tests a hidden GL window, a renderer and short helpers for building a scene
 * and reading its pixels. The context is made once for a suite, while engine and renderer are new
 * for each test. Draw is the centre of it: it runs a frame, renders, and returns the pixels for a
 * test to sample at the places ScreenPoint names.
 */
#include "RenderFixture.h"

#include <GLES3/gl3.h>

#include <filesystem>

namespace Testing {

// Shared by the tests of a suite and alive longer than each test's renderer, whose GL objects need
// it.
std::unique_ptr<GlContext> RenderTest::_context;

void RenderTest::SetUpTestSuite()
{
    _context = std::make_unique<GlContext>(ContextOptions{.title = "Tests", .size = {540, 960}, .isVisible = false});
}

void RenderTest::TearDownTestSuite()
{
    _context.reset();
}

void RenderTest::SetUp()
{
    EngineTest::SetUp();
    renderer = std::make_unique<GlRenderer>();
}

void RenderTest::TearDown()
{
    // The renderer holds GPU copies of meshes, which go before the engine that owns their sources.
    renderer.reset();
    EngineTest::TearDown();
}

Image RenderTest::Draw()
{
    // The frame comes first, so that changes made by the test have reached the scene before it is
    // rendered.
    Frames();
    renderer->Render();
    Image image = renderer->ReadPixels();
    // Reading the error after each picture ties a bad GL call to the draw that caused it.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    return image;
}

void RenderTest::Keep(const Image& image, const std::string& name)
{
    if (const char* folder = std::getenv("VYRA_TEST_PICTURES"))
        SavePng(image, (std::filesystem::path(folder) / (name + ".png")).string());
}

Camera& RenderTest::MakeCamera(Vector3 position, Vector3 target)
{
    GameObject& object = NewObject("Camera");
    object.SetTag("MainCamera");
    object.GetTransform().SetPosition(position);
    object.GetTransform().LookAt(target);
    Camera& camera = object.AddComponent<Camera>();
    camera.clearFlags = CameraClear::SolidColor;
    camera.backgroundColor = Color::Black;
    return camera;
}

Light& RenderTest::MakeSun(Vector3 direction)
{
    GameObject& object = NewObject("Sun");
    object.GetTransform().SetRotation(LookRotation(direction));
    return object.AddComponent<Light>();
}

MeshRenderer& RenderTest::MakeMesh(std::shared_ptr<Mesh> mesh, Vector3 position, std::shared_ptr<Material> material)
{
    GameObject& object = NewObject("Mesh");
    object.GetTransform().SetPosition(position);
    object.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
}

Vector2Int RenderTest::ScreenPoint(const Camera& camera, Vector3 world)
{
    const Vector3 screen = camera.WorldToScreenPoint(world);
    // The cast drops the fraction, so 270.9 becomes pixel 270.
    return {int(screen.x), int(screen.y)};
}

int Saturation(Color32 color)
{
    // Pure red gives 255 - 0 = 255, and a grey of 90, 90, 90 gives 0.
    return std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b});
}

} // namespace Testing
