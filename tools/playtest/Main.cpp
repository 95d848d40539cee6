/*
 * Plays the game on a simulated clock and reports on stdout as JSON lines, one per game and a
 * summary last. `main` runs `Main` under `RunGuarded`, `Main` turns arguments into `Options`, and
 * `Play` checks them before it starts the runtime. Each turn of its loop feeds scripted touches,
 * advances one frame, draws if asked, lets `GameWatch` look at the result and then has the bot and
 * the retry tap act, so their touches reach the next frame. The status is 0, 1 for logged errors
 * or when drawing cannot start, and 2 for unusable input or an escaped exception.
 */
#include "Bot.h"
#include "FrameTimes.h"
#include "GameWatch.h"
#include "ProgramGuard.h"
#include "RetryTap.h"
#include "TouchScript.h"
#include "app/OutsideServices.h"
#include "content/Content.h"
#include "core/save/SaveService.h"
#include "gameplay/levelfiles/LevelFile.h"
#include "host/GlContext.h"
#include "host/render/GlRenderer.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

#include <CLI/CLI.hpp>
#include <GLES3/gl3.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

namespace {

namespace fs = std::filesystem;

// The GL context in `Play` repeats these numbers as a literal, so both have to change together.
constexpr Engine::Vector2 Screen{540, 960};
/// After the last game, its menu has this long before the application quits.
constexpr double MenuTime = 0.5;
// Simulated seconds, not real ones: without `--seconds`, three games may take 900 between them.
constexpr double SecondsPerGame = 300;

/// The time this thread has run, which leaves out what the system gave to other processes.
double ThreadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Both parts become milliseconds: 2 s and 500000 ns give 2000.5.
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
}

struct Shot {
    double time = 0;
    std::string file;
    bool isTaken = false;
};

// `level` and `seconds` are optional because being left out differs from a value: counter 0 is a
// valid request, and without `seconds` the limit follows from `games`.
struct Options {
    std::string data;
    std::optional<int> level;
    std::string levelFile;
    std::string input = "bot";
    int fps = 60;
    std::uint64_t seed = 1;
    int games = 1;
    std::optional<double> seconds;
    std::string trace;
    std::vector<std::string> shots;
    bool render = false;
};

/// An option or a file that cannot be used: exit status 2.
struct Unusable {
    std::string message;
};

// Splits at the first colon, so "2:a:b.png" gives the file "a:b.png". Whatever std::stod throws
// ends in the same message as a request that fails the checks.
std::vector<Shot> ParseShots(const std::vector<std::string>& requests)
{
    std::vector<Shot> shots;
    for (const std::string& request : requests) {
        const std::size_t colon = request.find(':');
        Shot shot;
        try {
            std::size_t used = 0;
            shot.time = std::stod(request.substr(0, colon), &used);
            // `used` must reach the colon, which refuses trailing text: "1.5:a.png" has both at 3,
            // while "1x:a.png" stops at 1 with the colon at 2.
            if (colon == std::string::npos || used != colon || shot.time < 0 || colon + 1 >= request.size())
                throw std::invalid_argument(request);
        } catch (const std::exception&) {
            throw Unusable{"--shot takes SECONDS:FILE, not " + request};
        }
        shot.file = request.substr(colon + 1);
        shots.push_back(shot);
    }
    return shots;
}

/// A temporary data folder that is removed with it; or the one given, kept.
class DataFolder {
public:
    explicit DataFolder(const std::string& given)
    {
        if (!given.empty()) {
            _path = given;
            std::error_code error;
            fs::create_directories(_path, error);
            if (error || !fs::is_directory(_path))
                throw Unusable{"Cannot make the data folder " + given};
            return;
        }
        std::string pattern = (fs::temp_directory_path() / "playtest-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the string's own writable buffer, and
        // `pattern` holds the real name afterwards.
        if (!mkdtemp(pattern.data()))
            throw Unusable{"Cannot make a temporary data folder"};
        _path = pattern;
        _isTemporary = true;
    }
    // Not copyable, because two owners of one temporary path would each remove it.
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder()
    {
        if (_isTemporary) {
            std::error_code error;
            // The overload with an error code does not throw on a file system error, which would
            // end the program from inside a destructor.
            fs::remove_all(_path, error);
        }
    }
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
    bool _isTemporary = false;
};

long PeakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, so this is whole megabytes, rounded down: 204900 becomes
    // 200.
    return usage.ru_maxrss / 1024;
}

nlohmann::ordered_json GameLine(const Playtest::GameRecord& game)
{
    nlohmann::ordered_json line;
    line["counter"] = game.counter;
    line["levelId"] = game.levelId;
    line["result"] = game.result;
    line["seconds"] = Playtest::Rounded(game.seconds);
    line["value"] = game.value;
    line["objects"] = game.objects;
    return line;
}

void Print(const nlohmann::ordered_json& line)
{
    std::fputs((line.dump() + "\n").c_str(), stdout);
    // Flushed line by line, so that a reader on a pipe sees each game as it ends, and finished
    // games are already out if a later one crashes.
    std::fflush(stdout);
}

int Play(const Options& options)
{
    if (options.fps < 1 || options.fps > 1000)
        throw Unusable{"--fps takes 1 to 1000 frames a second"};
    if (options.games < 1)
        throw Unusable{"--games takes 1 or more"};
    // Written as a negated comparison so that NaN is refused along with zero and negative times.
    if (options.seconds && !(*options.seconds > 0))
        throw Unusable{"--seconds takes a time above 0"};
    if (options.level && *options.level < 0)
        throw Unusable{"--level takes a counter of 0 or more"};
    std::vector<Shot> shots = ParseShots(options.shots);

    int errors = 0;
    // Every message still reaches the terminal; the count of errors goes into the summary and
    // makes the exit status 1.
    Engine::Log::SetSink([&errors](Engine::Log::Level level, std::string_view message) {
        if (level == Engine::Log::Level::Error)
            ++errors;
        Engine::Log::WriteToTerminal(level, message);
    });

    std::optional<Playtest::TouchScript> script;
    if (options.input != "bot" && options.input != "none") {
        try {
            script = Playtest::TouchScript::Read(options.input);
        } catch (const std::runtime_error& error) {
            throw Unusable{error.what()};
        }
    }
    // The game would refuse the file with the same line; it is refused before anything starts.
    if (!options.levelFile.empty() && !Orvane::LevelFiles::LoadLevelFile(options.levelFile))
        return 2;

    std::ofstream trace;
    if (!options.trace.empty()) {
        trace.open(options.trace, std::ios::binary | std::ios::trunc);
        if (!trace)
            throw Unusable{"Cannot write the trace file " + options.trace};
    }

    // Declared outside the runtime's block, so a temporary folder is removed after the runtime has
    // quit and written its save.
    const DataFolder data(options.data);

    // A GL context only to draw.
    std::unique_ptr<Host::GlContext> context;
    // Declared after the context and so destroyed before it, while the context still exists.
    std::unique_ptr<Host::GlRenderer> renderer;
    if (options.render || !shots.empty()) {
        try {
            context = std::make_unique<Host::GlContext>(Host::ContextOptions{"playtest", {540, 960}, false});
            renderer = std::make_unique<Host::GlRenderer>();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "Cannot draw: %s\n", error.what());
            return 1;
        }
    }

    Engine::RuntimeSettings settings;
    settings.app = {"Vyra Runner", "com.orvane.vyrarunner", VYRA_VERSION};
    settings.persistentDataPath = data.Path();
    settings.seed = options.seed;
    settings.device.screenSize = {int(Screen.x), int(Screen.y)};
    // A fixed start keeps the dates in the save and the log the same from run to run.
    settings.startTime = std::chrono::system_clock::time_point(std::chrono::seconds(1798761600));

    const double period = 1.0 / options.fps;
    const double limit = options.seconds ? *options.seconds : SecondsPerGame * options.games;
    Playtest::FrameTimes frameTimes;
    // A bare fill of the frame, timed in the same run, which drawn frames are set against.
    Playtest::FrameTimes fillTimes;
    // From the end of a game until the next is under way: the menus and the loading of the next level.
    Playtest::FrameTimes reloadTimes;
    // The same frames by the thread's own clock.
    Playtest::FrameTimes reloadThreadTimes;
    int frame = 0;
    int ended = 0;
    double lastEnd = 0;
    // The dearest frame drawn, by triangles, and the most draw calls of any.
    struct {
        int triangles = 0;
        int drawCalls = 0;
        double time = 0;
    } worstFrame;
    int mostDrawCalls = 0;
    {
        Engine::Runtime runtime(settings);
        Orvane::Content::Register(runtime, {options.levelFile});
        Orvane::App::ProvideOutsideServices();
        if (options.level) {
            const int counter = *options.level;
            // Added before `Start`, since the hook has to be in place when the runtime starts. It
            // overwrites whatever counter a kept data folder holds.
            runtime.AddStartHook([counter] {
                Orvane::SaveSystem::SaveService::Set<int>("Vyra.LevelService.CurrentLevelNumber", counter);
            });
        }
        runtime.Start();

        Playtest::GameWatch watch;
        Playtest::Bot bot(Screen);
        Playtest::RetryTap retry(Screen);
        while (runtime.IsPlaying()) {
            // The time at which this frame ends. It is multiplied out rather than summed, so
            // rounding errors do not pile up over thousands of frames.
            const double time = double(frame + 1) * period;
            if (script)
                script->Feed(time, Screen);

            const auto begin = std::chrono::steady_clock::now();
            const double threadBegin = ThreadMilliseconds();
            runtime.Frame(period);
            // Covers the game's own frame and no drawing, unlike `milliseconds` below, which runs
            // on to the end of `glFinish`.
            const double threadMilliseconds = ThreadMilliseconds() - threadBegin;
            ++frame;
            // A shot is due in the first frame that ends at or after its time: at 60 frames a
            // second, one for 0.02 s falls to frame 2, as frame 1 ends at about 0.017 s.
            const bool isShotDue = std::any_of(shots.begin(), shots.end(),
                                               [&](const Shot& shot) { return !shot.isTaken && shot.time <= time; });
            const bool isDrawn = renderer && (options.render || isShotDue);
            if (isDrawn) {
                renderer->Render();
                // Drawing is only done once the driver has finished it.
                glFinish();
                const Host::FrameStats& stats = renderer->Stats();
                // Strictly greater, so the earliest of equal frames is kept. `mostDrawCalls` is
                // tracked apart because it may come from another frame.
                if (stats.triangles > worstFrame.triangles)
                    worstFrame = {stats.triangles, stats.drawCalls, time};
                mostDrawCalls = std::max(mostDrawCalls, stats.drawCalls);
            }
            const auto end = std::chrono::steady_clock::now();
            const double milliseconds = std::chrono::duration<double, std::milli>(end - begin).count();
            frameTimes.Add(milliseconds);
            // `watch` has not seen this frame yet and still tells the state after the one before.
            // The frame in which a game ends is therefore left out, and the one in which the next
            // game begins is counted.
            if (ended > 0 && !watch.IsPlaying()) {
                reloadTimes.Add(milliseconds);
                reloadThreadTimes.Add(threadMilliseconds);
            }
            if (isDrawn && options.render) {
                // Timed from `end`, so neither the fill nor the second rendering for a shot adds
                // to the frame's own time.
                renderer->Fill();
                glFinish();
                fillTimes.Add(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - end).count());
                // The frame's own picture again, for a shot.
                if (isShotDue)
                    renderer->Render();
            }

            for (Shot& shot : shots) {
                if (shot.isTaken || shot.time > time)
                    continue;
                // Marked before the attempt, so a shot that cannot be saved is not tried again
                // each frame. Its logged error still makes the exit status 1.
                shot.isTaken = true;
                try {
                    Host::SavePng(renderer->ReadPixels(), shot.file);
                } catch (const std::exception& error) {
                    Engine::Log::Error("The shot {} cannot be saved: {}", shot.file, error.what());
                }
            }
            if (trace)
                trace << Playtest::GameWatch::TraceLine(frame, time).dump() << '\n';

            if (const std::optional<Playtest::GameRecord> game = watch.Observe(time)) {
                Print(GameLine(*game));
                ++ended;
                lastEnd = time;
            }
            // The small tolerance keeps a rounding error from costing one more frame. At 60 frames
            // a second, the menu gets 30 frames after the last game.
            if (ended >= options.games && time >= lastEnd + MenuTime - 1e-9)
                break;
            if (time >= limit - 1e-9) {
                // A game cut off by the limit gets its line too, but does not count in `ended`.
                // One that ended in this very frame was printed above and is no longer held by
                // `watch`.
                if (const std::optional<Playtest::GameRecord> game = watch.Unfinished(time))
                    Print(GameLine(*game));
                break;
            }

            // Once enough games have ended nothing is tapped here, which leaves the last menu
            // standing. A script supplies all its own touches, retries included; "none" still taps
            // retry, though nothing steers.
            if (ended < options.games && !script) {
                if (options.input == "bot")
                    bot.Act();
                retry.Act();
            }
        }
        // As the game quits: the save is written.
        runtime.Quit();
    }

    nlohmann::ordered_json summary;
    summary["games"] = ended;
    summary["frames"] = frame;
    summary["errors"] = errors;
    summary["frameMs"] = frameTimes.Summary();
    if (options.render)
        summary["fillMs"] = fillTimes.Summary();
    // Without an ended game there was no reload to measure, so both entries are left out.
    if (ended > 0) {
        summary["reloadMs"] = reloadTimes.Summary();
        summary["reloadThreadMs"] = reloadThreadTimes.Summary();
    }
    summary["peakRssMb"] = PeakRssMb();
    if (options.render)
        summary["drawing"] = {{"worstTriangles", worstFrame.triangles},
                              {"worstDrawCallsThere", worstFrame.drawCalls},
                              {"worstAtSeconds", std::round(worstFrame.time * 100) / 100},
                              {"mostDrawCalls", mostDrawCalls}};
    Print(summary);
    return errors > 0 ? 1 : 0;
}

int Main(int argc, char** argv)
{
    CLI::App cli("Plays Vyra Runner on a fixed clock, as fast as it can, through touches alone.", "playtest");
    Options options;
    cli.add_option("--data", options.data, "The data folder (default: a new temporary one, removed afterwards)");
    cli.add_option("--level", options.level, "Sets the saved level counter first");
    cli.add_option("--level-file", options.levelFile, "Plays this file as the only level");
    cli.add_option("--input", options.input, "bot (steers to win), none, or a JSON file of touches");
    cli.add_option("--fps", options.fps, "Frames a second of the fixed clock (default 60)");
    cli.add_option("--seed", options.seed, "The seed of the game's random generator (default 1)");
    cli.add_option("--games", options.games, "Quits when this many games have ended (default 1)");
    cli.add_option("--seconds", options.seconds, "Quits after this many seconds at the latest (default 300 a game)");
    cli.add_option("--trace", options.trace, "Writes one JSON object per frame to this file");
    cli.add_option("--shot", options.shots, "SECONDS:FILE: a 540x960 PNG of that moment; may be repeated");
    cli.add_flag("--render", options.render, "Draws every frame");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return cli.exit(help);
    } catch (const CLI::ParseError& error) {
        // Called for the message it prints; CLI11's own error code is dropped in favour of 2, as
        // for other unusable input.
        cli.exit(error);
        return 2;
    }

    try {
        return Play(options);
    } catch (const Unusable& unusable) {
        std::fprintf(stderr, "%s\n", unusable.message.c_str());
        return 2;
    }
}

} // namespace

int main(int argc, char** argv)
{
    return Playtest::RunGuarded("playtest", Main, argc, argv);
}
