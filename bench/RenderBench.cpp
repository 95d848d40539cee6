/*
 * Measures drawing by itself: the scene is built and stepped through a single runtime frame, and
 * the timed loop then only renders and waits. Context, runtime and renderer are made in that order
 * and go in the reverse order, which the inner block and the explicit reset enforce.
 */
#include "host/GlContext.h"
#include "host/render/GlRenderer.h"
#include "platform/Render.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <optional>

namespace {

using namespace Engine;

/// A frame of `state.range(0)` boxes of one mesh and material in a grid before the camera, at quality level
/// `state.range(1)`, drawn off screen at 540 by 960 and waited for.
void DrawFrame(benchmark::State& state)
{
    Log::SetSink(nullptr);
    const Host::GlContext context({.title = "Bench", .size = {540, 960}, .isVisible = false});
    std::optional<Runtime> runtime(std::in_place, RuntimeSettings{});
    Scenes::Register("Scenes/Bench.scene", [](Scene&) {});
    runtime->Start();
    {
        // The renderer lives in this block so that it is gone before the runtime is reset, while
        // the GL context is still there.
        Host::GlRenderer renderer;
        Quality::SetLevel(int(state.range(1)));
        GameObject& eye = Scenes::Active().CreateObject("Camera", {0, 0, -40});
        eye.AddComponent<Camera>();
        Scenes::Active().CreateObject("Sun").AddComponent<Light>().GetTransform().SetRotation(Euler(50, -30, 0));
        const auto box = Shapes::Box(Vector3(0.8f), {0.8f, 0.3f, 0.3f, 1});
        const auto material = std::make_shared<Material>(MaterialKind::Lit);
        const int count = int(state.range(0));
        // The smallest square that holds all boxes: for 500, the root 22.4 rounds up to 23, so
        // columns run from -11 to 11 and rows from -11 to 10.
        const int side = int(std::ceil(std::sqrt(double(count))));
        for (int i = 0; i < count; ++i) {
            const int column = i % side - side / 2;
            const int row = i / side - side / 2;
            GameObject& object =
                Scenes::Active().CreateObject("Box", {float(column) * 0.6f, float(row) * 0.6f, float(i % 7)});
            object.AddComponent<MeshFilter>().SetSharedMesh(box);
            object.AddComponent<MeshRenderer>().SetSharedMaterial(material);
        }
        runtime->Frame(1.0 / 60);
        renderer.Render();
        glFinish();
        for (auto _ : state) {
            renderer.Render();
            // Blocks until the GL commands are complete; without it the figure would cover little
            // more than handing them over.
            glFinish();
        }
        state.counters["drawCalls"] = renderer.Stats().drawCalls;
        state.counters["triangles"] = renderer.Stats().triangles;
    }
    runtime.reset();
}

BENCHMARK(DrawFrame)->ArgsProduct({{1, 500, 2500}, {0, 2}})->Unit(benchmark::kMillisecond);

} // namespace
