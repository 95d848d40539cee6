// Plays seeded runs of random touches, frame lengths, pauses, console actions and reloads at any moment, then checks
// that the game still goes on: a menu comes up and a tap takes the game on to a new game. A watchdog ends the process
// when a frame never returns.

#include "Bot.h"
#include "CloseTap.h"
#include "GameWatch.h"
#include "ProgramGuard.h"
#include "RetryTap.h"
#include "app/OutsideServices.h"
#include "content/Content.h"
#include "debug/DebugOptions.h"
#include "levels/game/GameService.h"
#include "levels/menus/HomeMenu.h"
#include "levels/scenes/SceneService.h"
#include "platform/Console.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/scene/Scenes.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Orvane::GameSystem::GameState;

// Both the runtime's screen size and the area in which touches are placed, so the two agree.
constexpr Engine::Vector2 Screen{540, 960};
constexpr int Fingers = 3;
/// What the desktop host gives a frame at most.
constexpr double LongestFrame = 0.25;
constexpr double Period = 1.0 / 60;
/// Rows that force the game's state past its own flow, into places that only another console action leaves: they are
/// left out, since no tap is meant to move on from them.
constexpr std::array<std::string_view, 7> Forcing = {
    "GameState", "StartGame", "WinGame", "FailGame", "SkipGame", "LoadMetaScene", "ShowInstanceIdPopup"};

// The help texts in Main repeat these defaults, so a change here needs one there.
struct Options {
    int runs = 200;
    std::uint64_t seed = 1;
    int frames = 1200;
    double recovery = 120;
    int watchdog = 120;
    bool isVerbose = false;
};

/// What the watchdog reads from the thread that runs the frames.
struct Progress {
    std::atomic<long> steps{0};
    std::atomic<std::uint64_t> seed{0};
    // Only the pointer is stored and the watchdog may read it at any moment, so it must point to
    // text that lasts, such as a literal.
    std::atomic<const char*> action{"start"};
};

Progress progress;

// Marks progress for the watchdog. A loop that runs frames without calling this looks like a hang.
void Step(const char* action)
{
    progress.action = action;
    ++progress.steps;
}

/// One seeded run on its own data folder, which a relaunch keeps.
class Run {
public:
    Run(std::uint64_t seed, const Options& options) : _seed(seed), _options(options), _random(seed)
    {
        std::string pattern = (fs::temp_directory_path() / "chaos-XXXXXX").string();
        // mkdtemp replaces the X's in place, so `pattern` holds the real path afterwards.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("Cannot make a temporary data folder");
        _folder = pattern;
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run()
    {
        // The runtime goes first because its data lives in the folder. The removal takes an error
        // code so that the destructor does not throw.
        _runtime.reset();
        std::error_code error;
        fs::remove_all(_folder, error);
    }

    nlohmann::ordered_json Play()
    {
        Launch();
        // With the default of 1200 a run gets 300 to 1200 steps. The option's minimum of 4 keeps
        // the lower bound at 1 or more.
        std::uniform_int_distribution<int> length(_options.frames / 4, _options.frames);
        const int frames = length(_random);
        // A step taken while paused counts too, although it runs no frame.
        for (int frame = 0; frame < frames; ++frame)
            Act();
        const double reachedIn = Recover();

        nlohmann::ordered_json line;
        line["seed"] = _seed;
        line["frames"] = frames;
        line["actions"] = _actions;
        line["recovered"] = reachedIn >= 0;
        // Rounded to hundredths, so 12.3456 becomes 12.35; a run that never recovered gives -1.
        line["seconds"] = reachedIn >= 0 ? std::round(reachedIn * 100) / 100 : -1;
        // Taken before Quit, while the game is still in the state it got stuck in.
        if (reachedIn < 0)
            line["stuckAt"] = Playtest::GameWatch::TraceLine(0, _options.recovery);
        _runtime->Quit();
        return line;
    }

private:
    // Serves the first start and each relaunch. Folder, seed and start time are the same for both,
    // so what a relaunch finds different is the saved data.
    void Launch()
    {
        Step("launch");
        // Destroys the old runtime before the new one is made; the assignment below alone would
        // have both alive for a moment.
        _runtime.reset();
        Engine::RuntimeSettings settings;
        settings.app = {"Vyra Runner", "com.orvane.vyrarunner", VYRA_VERSION};
        settings.persistentDataPath = _folder;
        settings.seed = _seed;
        settings.device.screenSize = {int(Screen.x), int(Screen.y)};
        // A fixed time keeps the real date out of the run, so that a seed can be played again.
        settings.startTime = std::chrono::system_clock::time_point(std::chrono::seconds(1798761600));
        _runtime = std::make_unique<Engine::Runtime>(settings);
        Orvane::Content::Register(*_runtime);
        Orvane::App::ProvideOutsideServices();
        Engine::DebugConsole::Current().SetEnabled(true);
        _runtime->AddStartHook([] { Orvane::Debug::RegisterOptionContainers(); });
        _runtime->Start();
        // A new runtime has no finger down and is not paused, and these records must agree with
        // it.
        _down.fill(false);
        _isPaused = false;
    }

    // Each choice draws from the one generator, so adding, removing or reordering draws changes
    // what every seed plays.
    bool Chance(double p) { return std::bernoulli_distribution(p)(_random); }
    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(_random); }
    // Gives 0 to count - 1. The count must not be zero, as the range would then be 0 to -1;
    // callers with lists check for empty ones first.
    int Index(std::size_t count) { return std::uniform_int_distribution<int>(0, int(count) - 1)(_random); }

    void Count(const char* action, std::string_view what = {})
    {
        ++_actions[action];
        // Passes the pointer on to Step, so `action` has to be a literal, while `what` is needed
        // only during this call.
        Step(action);
        if (_options.isVerbose && std::string_view(action) != "move")
            std::fprintf(stderr, "chaos: %s %.*s\n", action, int(what.size()), what.data());
    }

    Engine::Vector2 Place()
    {
        // Now and then off the screen, as a mouse dragged out of the window reports it.
        const double margin = Chance(0.05) ? 40 : 0;
        // With the margin of 40, x runs from -40 to 580 and y from -40 to 1000.
        return {float(Uniform(-margin, Screen.x + margin)), float(Uniform(-margin, Screen.y + margin))};
    }

    // Gives one random finger its turn: a lifted one may press, a pressed one moves or lifts.
    // Presses, moves and releases therefore reach the engine in a valid order for each finger.
    void Touch()
    {
        const int finger = Index(Fingers);
        if (!_down[std::size_t(finger)]) {
            // The first finger goes down far more readily than the others, so most play is with
            // one finger and several at once stay rare.
            if (Chance(finger == 0 ? 0.3 : 0.05)) {
                _at[std::size_t(finger)] = Place();
                Engine::Input::PressFinger(finger, _at[std::size_t(finger)]);
                _down[std::size_t(finger)] = true;
                Count("press");
            }
            return;
        }
        // A touch lasts ten of its finger's turns on average. Two turns a frame among three
        // fingers make that about 15 frames.
        if (Chance(0.1)) {
            Engine::Input::ReleaseFinger(finger, _at[std::size_t(finger)]);
            _down[std::size_t(finger)] = false;
            Count("release");
            return;
        }
        // A reference, so the new position is kept for the next move and for the release.
        Engine::Vector2& at = _at[std::size_t(finger)];
        // One move in ten jumps anywhere; the rest drift by at most 60 across and 30 up or down.
        // Drifting is not clamped and can leave the screen.
        at = Chance(0.1) ? Place() : Engine::Vector2{at.x + float(Uniform(-60, 60)), at.y + float(Uniform(-30, 30))};
        Engine::Input::MoveFinger(finger, at);
        Count("move");
    }

    double FrameLength()
    {
        // One draw picks the kind: 70% near the normal period (13.3 to 20.8 ms), 20% from 0.5 to
        // 100 ms, 7% from 100 to 250 ms, and 3% of one microsecond.
        const double kind = Uniform(0, 1);
        if (kind < 0.7)
            return Period * Uniform(0.8, 1.25);
        if (kind < 0.9)
            return Uniform(0.0005, 0.1);
        if (kind < 0.97)
            return Uniform(0.1, LongestFrame);
        return 1e-6;
    }

    Engine::OptionValue RandomValue(const Engine::Option& option)
    {
        switch (option.type) {
        case Engine::OptionType::Bool: return Chance(0.5);
        case Engine::OptionType::Choice:
            // With three choices the result runs from -1 to 3, so it can fall just outside the
            // indices 0 to 2 at either end. An option without choices gets 0.
            return option.choices.empty() ? 0 : Index(option.choices.size() + 1) - (Chance(0.1) ? 1 : 0);
        // Bounds that the option leaves out are filled with defaults, here -5 and 40; the cast
        // drops the fraction.
        case Engine::OptionType::Int: return int(Uniform(option.minimum.value_or(-5), option.maximum.value_or(40)));
        case Engine::OptionType::Float: return float(Uniform(option.minimum.value_or(-1), option.maximum.value_or(4)));
        case Engine::OptionType::Double: return Uniform(option.minimum.value_or(-100), option.maximum.value_or(1e6));
        case Engine::OptionType::Character: return std::string(1, char('a' + Index(26)));
        case Engine::OptionType::Text: return std::string(Chance(0.5) ? "" : "chaos");
        }
        return 0;
    }

    void ConsoleAction()
    {
        Engine::DebugConsole& console = Engine::DebugConsole::Current();
        if (Chance(0.2)) {
            console.Toggle();
            Count("console.toggle");
            return;
        }
        // Gathers the rows of all pages first, so that the draw is even among rows and a short
        // page's rows are not favoured.
        std::vector<Engine::DebugConsole::Row*> rows;
        for (const Engine::DebugConsole::Page& page : console.Pages())
            rows.insert(rows.end(), page.rows.begin(), page.rows.end());
        if (rows.empty())
            return;
        // A copy, so the name is still there for Count whatever the press or write does to the
        // rows.
        const Engine::Option option = rows[std::size_t(Index(rows.size()))]->option;
        // Matches by name alone, whatever the category. The turn then passes without an action.
        if (std::find(Forcing.begin(), Forcing.end(), option.name) != Forcing.end())
            return;
        if (option.kind == Engine::OptionKind::Button) {
            console.Press(option.category, option.name);
            Count("console.press", option.name);
        } else if (option.IsReadOnly()) {
            console.Read(option.category, option.name);
            Count("console.read");
        } else {
            const Engine::OptionValue value = RandomValue(option);
            console.Write(option.category, option.name, value);
            // The visit formats whichever type the value holds.
            Count("console.write",
                  option.name + " = " + std::visit([](const auto& v) { return fmt::format("{}", v); }, value));
        }
    }

    // One step of chaos: input first, then perhaps a pause, console action, reload or relaunch,
    // and last the frame that meets them all. A pause or relaunch ends the step without a frame.
    void Act()
    {
        if (_isPaused) {
            // A host runs no frames in the background.
            if (Chance(0.2)) {
                _runtime->SetPaused(false);
                _isPaused = false;
                Count("resume");
            }
            return;
        }
        for (int i = 0; i < 2; ++i)
            Touch();
        if (Chance(0.01)) {
            _runtime->SetPaused(true);
            _isPaused = true;
            Count("pause");
            return;
        }
        if (Chance(0.03))
            ConsoleAction();
        if (Chance(0.005)) {
            // The service may not be there at this moment; then nothing is reloaded or counted.
            if (const auto scenes = Engine::FindComponent<Orvane::SceneSystem::SceneService>()) {
                scenes->CleanAndReload();
                Count("reload");
            }
        }
        if (Chance(0.001)) {
            _runtime->Quit();
            // The folder, the generator and the action counts carry over, so the run goes on with
            // its next draw.
            Launch();
            Count("relaunch");
            return;
        }
        _runtime->Frame(FrameLength());
        Step("frame");
    }

    /// Puts the game back in a player's hands, then plays as one until a new game has begun after a menu, tapping
    /// the menus that wait for a tap. The game time that took, or -1 when it never came.
    double Recover()
    {
        if (_isPaused)
            _runtime->SetPaused(false);
        // Fingers left down by the chaos would mix with the taps of the helpers below.
        for (int finger = 0; finger < Fingers; ++finger) {
            if (_down[std::size_t(finger)])
                Engine::Input::ReleaseFinger(finger, _at[std::size_t(finger)]);
        }
        Engine::DebugConsole& console = Engine::DebugConsole::Current();
        // A random write may have changed the speed of the game. Other options keep their random
        // values, and recovery has to work with them.
        console.Write("Game", "TimeScale", 1.f);
        console.Close();

        Playtest::Bot bot(Screen);
        Playtest::RetryTap retry(Screen);
        Playtest::CloseTap close(Screen);
        bool wasPlaying = Playtest::CurrentGameState() == GameState::Playing;
        bool hasMenuEnded = false;
        double idle = 0;
        bool isTapping = false;
        // Counts simulated time, not the clock on the wall: 120 seconds are about 7200 frames.
        for (double time = 0; time < _options.recovery; time += Period) {
            _runtime->Frame(Period);
            Step("recover");
            const bool isPlaying = Playtest::CurrentGameState() == GameState::Playing;
            // Success needs play to begin after a frame without play. A run that is already
            // playing must first end that game, and one that starts playing on the very first
            // frame does not count yet.
            if (isPlaying && !wasPlaying && hasMenuEnded)
                return time;
            if (!isPlaying)
                hasMenuEnded = true;
            wasPlaying = isPlaying;

            bot.Act();
            // CloseTap gets a turn only when RetryTap did nothing, and the home menu only when
            // neither acted.
            if (retry.Act() || close.Act())
                continue;
            // The home menu waits for a tap on its background.
            const auto home = Engine::FindComponent<Orvane::MenuSystem::HomeMenu>();
            // Starts over whenever the menu is hidden, so a tap needs more than a second of it in
            // view.
            idle = home && home->IsVisible() ? idle + Period : 0;
            // Press and release fall on different frames, so that a frame runs while the finger is
            // down.
            if (isTapping) {
                Engine::Input::ReleaseFinger(1, Screen / 2.f);
                isTapping = false;
            } else if (idle > 1) {
                Engine::Input::PressFinger(1, Screen / 2.f);
                isTapping = true;
                // Gives the menu another second before the next tap, in case this one had no
                // effect.
                idle = 0;
            }
        }
        return -1;
    }

    std::uint64_t _seed;
    // Only a reference: the options must outlive the run.
    const Options& _options;
    std::mt19937_64 _random;
    fs::path _folder;
    std::unique_ptr<Engine::Runtime> _runtime;
    std::array<bool, Fingers> _down{};
    // Where each finger last was; it has meaning only while that finger is down.
    std::array<Engine::Vector2, Fingers> _at{};
    bool _isPaused = false;
    std::map<std::string, int> _actions;
};

// Runs on its own thread and ends the process when the step count stands still for longer than
// `seconds`. It measures real time, so a slow machine may need a larger limit.
void Watch(int seconds, const std::atomic<bool>& isDone)
{
    // No real count is negative, so the first look always starts the timer.
    long last = -1;
    auto since = std::chrono::steady_clock::now();
    while (!isDone) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const long steps = progress.steps;
        const auto now = std::chrono::steady_clock::now();
        if (steps != last) {
            last = steps;
            since = now;
        } else if (now - since > std::chrono::seconds(seconds)) {
            std::fprintf(stderr, "chaos: hung for %d seconds in the run of seed %llu, at '%s'\n", seconds,
                         static_cast<unsigned long long>(progress.seed.load()), progress.action.load());
            std::fflush(stderr);
            // Leaves without destructors or exit handlers, which could wait on the stuck thread.
            // Buffers are not flushed either, hence the flush before it. Code 3 differs from 1 for
            // stuck runs and 2 for bad arguments.
            std::_Exit(3);
        }
    }
}

int Chaos(const Options& options)
{
    std::map<std::string, int> errors;
    Engine::Log::SetSink([&errors](Engine::Log::Level level, std::string_view message) {
        // Errors are counted by their first 120 characters, so messages that differ only after
        // that share an entry.
        if (level == Engine::Log::Level::Error)
            ++errors[std::string(message.substr(0, 120))];
        Engine::Log::WriteToTerminal(level, message);
    });

    std::atomic<bool> isDone{false};
    std::thread watchdog(Watch, options.watchdog, std::cref(isDone));
    int stuck = 0;
    const auto began = std::chrono::steady_clock::now();
    for (int run = 0; run < options.runs; ++run) {
        // Each line reports its own seed, so one run can be repeated with --seed and --runs 1,
        // given the same other options.
        const std::uint64_t seed = options.seed + std::uint64_t(run);
        progress.seed = seed;
        // Made anew in each pass, so its runtime and folder are gone before the next run starts.
        Run chaos(seed, options);
        const nlohmann::ordered_json line = chaos.Play();
        if (!line["recovered"].get<bool>())
            ++stuck;
        std::fputs((line.dump() + "\n").c_str(), stdout);
        // Finished lines must be out before a later run hangs, since the watchdog's exit would
        // lose them.
        std::fflush(stdout);
    }
    // Must come before the join, or the watchdog would go on looping. It notices within about 200
    // ms.
    isDone = true;
    watchdog.join();

    nlohmann::ordered_json summary;
    summary["runs"] = options.runs;
    summary["stuck"] = stuck;
    summary["errors"] = errors;
    summary["seconds"] = std::round(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    std::fputs((summary.dump() + "\n").c_str(), stdout);
    // Logged errors appear in the summary but do not change the exit code; only stuck runs do.
    return stuck > 0 ? 1 : 0;
}

int Main(int argc, char** argv)
{
    CLI::App cli("Plays seeded random input, pauses, console actions and reloads, then checks the game goes on.",
                 "chaos");
    Options options;
    cli.add_option("--runs", options.runs, "How many seeded runs (default 200)")->check(CLI::Range(1, 100000));
    cli.add_option("--seed", options.seed, "The first run's seed; each next run takes the next (default 1)");
    cli.add_option("--frames", options.frames, "The most frames of chaos in a run (default 1200)")
        ->check(CLI::Range(4, 1000000));
    cli.add_option("--recovery", options.recovery, "Seconds of play in which a new game must begin (default 120)")
        ->check(CLI::PositiveNumber);
    cli.add_option("--watchdog", options.watchdog, "Seconds without progress that count as a hang (default 120)")
        ->check(CLI::Range(1, 3600));
    cli.add_flag("--verbose", options.isVerbose, "Tells each action but the finger moves on standard error");
    try {
        // Help is also a ParseError, so its handler has to stand first. It exits with success,
        // while bad arguments print their message and give 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return cli.exit(help);
    } catch (const CLI::ParseError& error) {
        cli.exit(error);
        return 2;
    }
    return Chaos(options);
}

} // namespace

int main(int argc, char** argv)
{
    return Playtest::RunGuarded("chaos", Main, argc, argv);
}
