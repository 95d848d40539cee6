#include "AllocationCount.h"
#include "app/OutsideServices.h"
#include "content/Content.h"
#include "levels/game/GameService.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/scene/Scenes.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

using namespace Engine;
using Orvane::GameSystem::GameService;
using Orvane::GameSystem::GameState;

constexpr double Period = 1.0 / 60;
/// Frames of play before the measured ones: the start's own tweens and panels have settled by then.
constexpr int SettlingFrames = 30;
/// About two seconds of play on the first level, which meets nothing on the road in that time.
constexpr int PlainFrames = 120;

/// The whole game on a new data folder, on the first level, with a finger held still on the road.
class RunningGame {
public:
    RunningGame()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            _folder = pattern;
        Log::SetSink(nullptr);
        RuntimeSettings settings;
        settings.app = {"Vyra Runner", "com.orvane.vyrarunner", "bench"};
        settings.persistentDataPath = _folder;
        settings.device.screenSize = {540, 960};
        _runtime.emplace(settings);
        Orvane::Content::Register(*_runtime);
        Orvane::App::ProvideOutsideServices();
        _runtime->Start();
    }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;
    ~RunningGame()
    {
        _runtime.reset();
        std::error_code error;
        if (!_folder.empty())
            std::filesystem::remove_all(_folder, error);
    }

    /// Presses on the road and waits until the game is under way; false when it never is.
    bool Play()
    {
        Input::PressFinger(0, {270, 300});
        for (int frame = 0; frame < 600; ++frame) {
            Frame();
            if (State() == GameState::Playing) {
                for (int settling = 0; settling < SettlingFrames; ++settling)
                    Frame();
                return State() == GameState::Playing;
            }
        }
        return false;
    }

    void Frame() { _runtime->Frame(Period); }

    static GameState State()
    {
        const Ref<GameService> game = FindComponent<GameService>();
        return game ? game->CurrentGameState() : GameState::Ready;
    }

private:
    std::string _folder;
    std::optional<Runtime> _runtime;
};

/// A frame of the game while the runner runs and nothing happens; its counter is the heap allocations in a frame.
void FrameOfPlainRunning(benchmark::State& state)
{
    RunningGame game;
    if (!game.Play()) {
        state.SkipWithError("The game never started");
        return;
    }
    const std::uint64_t before = AllocationCount::Total();
    for (auto _ : state)
        game.Frame();
    const std::uint64_t made = AllocationCount::Total() - before;
    if (RunningGame::State() != GameState::Playing)
        state.SkipWithError("The game stopped running during the measured frames");
    state.counters["allocationsPerFrame"] = double(made) / double(state.iterations());
    state.counters["allocations"] = double(made);
    state.counters["objects"] = Scenes::LiveObjectCount();
}
BENCHMARK(FrameOfPlainRunning)->Iterations(PlainFrames);

} // namespace
