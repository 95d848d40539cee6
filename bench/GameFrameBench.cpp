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

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

using namespace Engine;
using Orvane::GameSystem::GameService;
using Orvane::GameSystem::GameState;

constexpr double Period = 1.0 / 60;
/// Frames of play before the measured ones: the start's camera, tweens, panels and quality check are done by then,
/// and the runner is on its way.
constexpr int SettlingFrames = 600;
constexpr int PlainFrames = 600;

/// A long straight road with nothing on it but the finish, far beyond the measured frames.
constexpr const char* PlainLevel = R"({
  "id": "Plain", "tracks": { "main": [[0, 0], [0, 1000], [0, 2000]] },
  "objects": [ {"kind": "finish", "at": 1980} ]
})";

/// The whole game on a new data folder, on a level of plain road, with a finger on the road that sways as a player
/// steers.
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
        const std::filesystem::path level = std::filesystem::path(_folder) / "plain.json";
        std::ofstream(level) << PlainLevel;
        Orvane::Content::Register(*_runtime, {level.string()});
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

    void Frame()
    {
        ++_frame;
        Input::MoveFinger(0, {270 + 40 * std::sin(float(_frame) * 0.1f), 300});
        _runtime->Frame(Period);
    }

    static GameState State()
    {
        const Ref<GameService> game = FindComponent<GameService>();
        return game ? game->CurrentGameState() : GameState::Ready;
    }

private:
    std::string _folder;
    std::optional<Runtime> _runtime;
    int _frame = 0;
};

/// A frame of the game while the runner runs and the player steers, and nothing else happens; its counter is the heap
/// allocations in a frame.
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
