#include "QuietRuntime.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/Tween.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace {

using namespace Engine;

constexpr int Count = 10000;

/// Set against `VirtualCallFloor`: the target is at most twelve times that.
void FrameOfPositionTweens(benchmark::State& state)
{
    QuietRuntime engine;
    Scene& scene = Scenes::Active();
    Tweens::Reserve(Count, 0);
    for (int i = 0; i < Count; ++i)
        Tweens::Move(scene.CreateObject("moving").GetTransform(), {1, 2, 3}, 1e6f);
    engine.Frame();
    for (auto _ : state)
        engine.Frame();
}
BENCHMARK(FrameOfPositionTweens);

/// The same tweens in endless loops of six frames, so that a sixth of them end a loop in each frame and take the
/// timeline's own way there.
void FrameOfLoopingPositionTweens(benchmark::State& state)
{
    QuietRuntime engine;
    Scene& scene = Scenes::Active();
    Tweens::Reserve(Count, 0);
    for (int i = 0; i < Count; ++i)
        Tweens::Move(scene.CreateObject("moving").GetTransform(), {1, 2, 3}, 0.1f).SetLoops(Tween::Endless);
    engine.Frame();
    for (auto _ : state)
        engine.Frame();
}
BENCHMARK(FrameOfLoopingPositionTweens);

} // namespace
