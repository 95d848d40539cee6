/*
 * Times one engine frame with 10000 updating components in several arrangements, beside a plain
 * loop of virtual calls that gives the lowest cost to expect. Each engine case fills the active
 * scene first, if it needs objects at all, and then times nothing but further frames. The
 * arrangements keep the component count and vary either the classes or the number of objects that
 * carry them, so a difference between two figures comes from that choice.
 */
#include "QuietRuntime.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace Engine;

// Keep it divisible by 4 and by 10: the mixed case makes 10000 / 4 = 2500 rounds of four, the
// few-objects case 10 times 1000, and a remainder would silently drop components.
constexpr int Count = 10000;

/// The body that every figure here is measured against.
class Body {
public:
    virtual ~Body() = default;
    virtual void Update() { ++_frames; }

private:
    int _frames = 0;
};

class Counted final : public Component {
public:
    void Update() override { ++_frames; }

private:
    int _frames = 0;
};

/// Classes of their own, so that no two components in a row are of one class.
template <int Kind>
class CountedOfKind final : public Component {
public:
    void Update() override { ++_frames; }

private:
    int _frames = 0;
};

void VirtualCallFloor(benchmark::State& state)
{
    std::vector<std::unique_ptr<Body>> bodies;
    bodies.reserve(Count);
    for (int i = 0; i < Count; ++i)
        bodies.push_back(std::make_unique<Body>());
    for (auto _ : state) {
        for (const auto& body : bodies)
            body->Update();
        // Makes the compiler assume that the counters are read here, so it cannot merge or drop
        // the increments of successive rounds.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(VirtualCallFloor);

void FrameOfComponents(benchmark::State& state)
{
    QuietRuntime engine;
    Scene& scene = Scenes::Active();
    for (int i = 0; i < Count; ++i)
        scene.CreateObject("counted").AddComponent<Counted>();
    // One frame outside the timing, so that first-frame work on the new components does not count.
    engine.Frame();
    for (auto _ : state)
        engine.Frame();
}
BENCHMARK(FrameOfComponents);

void FrameOfMixedComponents(benchmark::State& state)
{
    QuietRuntime engine;
    Scene& scene = Scenes::Active();
    for (int i = 0; i < Count / 4; ++i) {
        scene.CreateObject("a").AddComponent<CountedOfKind<0>>();
        scene.CreateObject("b").AddComponent<CountedOfKind<1>>();
        scene.CreateObject("c").AddComponent<CountedOfKind<2>>();
        scene.CreateObject("d").AddComponent<CountedOfKind<3>>();
    }
    engine.Frame();
    for (auto _ : state)
        engine.Frame();
}
BENCHMARK(FrameOfMixedComponents);

void EmptyFrame(benchmark::State& state)
{
    QuietRuntime engine;
    for (auto _ : state)
        engine.Frame();
}
BENCHMARK(EmptyFrame);

void FrameOfComponentsOnFewObjects(benchmark::State& state)
{
    QuietRuntime engine;
    Scene& scene = Scenes::Active();
    for (int i = 0; i < 10; ++i) {
        GameObject& object = scene.CreateObject("counted");
        for (int j = 0; j < Count / 10; ++j)
            object.AddComponent<Counted>();
    }
    engine.Frame();
    for (auto _ : state)
        engine.Frame();
}
BENCHMARK(FrameOfComponentsOnFewObjects);

} // namespace

BENCHMARK_MAIN();
