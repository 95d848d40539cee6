#include "platform/Audio.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace {

using namespace Engine;

/// Swallows the mix, as a device would, so the figures are the mixer's own.
class Swallow final : public IAudioOutput {
public:
    void Submit(std::span<const float> samples) override { benchmark::DoNotOptimize(samples.data()); }
};

/// A frame with eight idle sources and, on one more, a looping clip and one-shots over it: `state.range(0)` voices in
/// all. `state.range(1)` says whether a device hears them.
void AudioFrame(benchmark::State& state)
{
    Log::SetSink(nullptr);
    std::optional<Runtime> runtime(std::in_place, RuntimeSettings{});
    Scenes::Register("Scenes/Bench.scene", [](Scene&) {});
    runtime->Start();
    if (state.range(1))
        ProvideGlobal<IAudioOutput>(std::make_shared<Swallow>());

    // Long enough that no one-shot ends while the figures are taken.
    const auto clip = AudioClip::Create("Bench", std::vector<float>(44100 * 600, 0.1f), 1, 44100);
    Scene& scene = Scenes::Active();
    for (int i = 0; i < 8; ++i)
        scene.CreateObject("Idle").AddComponent<AudioSource>();
    auto& source = scene.CreateObject("Playing").AddComponent<AudioSource>();
    source.SetClip(clip);
    source.SetLoop(true);
    if (state.range(0) > 0)
        source.Play();
    for (int i = 1; i < state.range(0); ++i)
        source.PlayOneShot(clip);

    runtime->Frame(1.0 / 60);
    for (auto _ : state)
        runtime->Frame(1.0 / 60);
}
BENCHMARK(AudioFrame)->ArgsProduct({{0, 1, 16, 64}, {0, 1}})->ArgNames({"voices", "heard"});

} // namespace
