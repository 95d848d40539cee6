// Plays many games in one process, the bot winning some and told to lose others, and checks that no error is logged
// and that the live objects, tweens, tasks and heap do not grow from game to game.

#include "Bot.h"
#include "GameWatch.h"
#include "ProgramGuard.h"
#include "RetryTap.h"
#include "app/OutsideServices.h"
#include "content/Content.h"
#include "levels/game/GameService.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Tasks.h"
#include "platform/Tween.h"
#include "platform/scene/Scenes.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count; its runtime has it, though GCC ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <tuple>

namespace {

namespace fs = std::filesystem;
using Orvane::GameSystem::GameState;

constexpr Engine::Vector2 Screen{540, 960};
/// A bot told to lose that has not lost by then, held up by enemies that only push it back, plays to win instead.
constexpr double LongestLoss = 90;
/// A game that has not ended after this long has hung.
constexpr double LongestGame = 300;
/// From one game's end to the next one's start: the menus, a retry, the next level's load.
constexpr double LongestBreak = 60;
/// What a level's heap may differ by between its early and its late games.
constexpr double HeapSlackKb = 512;
/// A tween or two more or less as a game begins, by whether the game before it was won or lost.
constexpr double TweenSlack = 2;

struct Options {
    std::string data;
    int games = 500;
    int from = 20;
    double losing = 0.35;
    std::uint64_t seed = 1;
    int fps = 60;
};

/// What is alive as a game begins.
struct Sample {
    int game = 0;
    std::string levelId;
    int objects = 0;
    int tweens = 0;
    int tasks = 0;
    double heapKb = 0;
};

double HeapKb()
{
#if defined(__SANITIZE_ADDRESS__)
    return double(__sanitizer_get_current_allocated_bytes()) / 1024;
#else
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / 1024;
#endif
}

long RssMb()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

void Print(const nlohmann::ordered_json& line)
{
    std::fputs((line.dump() + "\n").c_str(), stdout);
    std::fflush(stdout);
}

/// Compares the late games with the early ones, level by level, since each level has its own count of objects.
/// A level's early games are those in the first half of the compared ones, or its first game when it has none there.
/// Returns the measures that grew, with their figures.
nlohmann::ordered_json Growth(const std::vector<Sample>& samples, int from, int games)
{
    const int middle = from + (games - from) / 2;
    std::map<std::string, std::vector<const Sample*>> byLevel;
    for (const Sample& sample : samples) {
        if (sample.game >= from)
            byLevel[sample.levelId].push_back(&sample);
    }
    nlohmann::ordered_json grown = nlohmann::ordered_json::array();
    for (const auto& [level, plays] : byLevel) {
        std::vector<const Sample*> early;
        std::vector<const Sample*> late;
        for (const Sample* sample : plays)
            (sample->game < middle ? early : late).push_back(sample);
        if (early.empty() && !late.empty()) {
            early.push_back(late.front());
            late.erase(late.begin());
        }
        if (late.empty())
            continue;
        const auto largest = [](const std::vector<const Sample*>& some, auto member) {
            double most = 0;
            for (const Sample* sample : some)
                most = std::max(most, double(sample->*member));
            return most;
        };
        const auto mean = [](const std::vector<const Sample*>& some) {
            double total = 0;
            for (const Sample* sample : some)
                total += sample->heapKb;
            return total / double(some.size());
        };
        const std::tuple<const char*, double, double, double> measures[] = {
            {"objects", largest(early, &Sample::objects), largest(late, &Sample::objects), 0},
            {"tweens", largest(early, &Sample::tweens), largest(late, &Sample::tweens), TweenSlack},
            {"tasks", largest(early, &Sample::tasks), largest(late, &Sample::tasks), 0},
            {"heapKb", std::round(mean(early)), std::round(mean(late)), HeapSlackKb}};
        for (const auto& [name, before, after, slack] : measures) {
            if (after > before + slack)
                grown.push_back({{"level", level}, {"measure", name}, {"early", before}, {"late", after}});
        }
    }
    return grown;
}

int Soak(const Options& options)
{
    int errors = 0;
    Engine::Log::SetSink([&errors](Engine::Log::Level level, std::string_view message) {
        if (level == Engine::Log::Level::Error)
            ++errors;
        Engine::Log::WriteToTerminal(level, message);
    });

    std::string folder = options.data;
    bool isTemporary = false;
    if (folder.empty()) {
        std::string pattern = (fs::temp_directory_path() / "soak-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::fprintf(stderr, "Cannot make a temporary data folder\n");
            return 2;
        }
        folder = pattern;
        isTemporary = true;
    }

    Engine::RuntimeSettings settings;
    settings.app = {"Vyra Runner", "com.orvane.vyrarunner", VYRA_VERSION};
    settings.persistentDataPath = folder;
    settings.seed = options.seed;
    settings.device.screenSize = {int(Screen.x), int(Screen.y)};
    settings.startTime = std::chrono::system_clock::time_point(std::chrono::seconds(1798761600));

    std::mt19937_64 random(options.seed);
    std::bernoulli_distribution isLosing(options.losing);
    std::vector<Sample> samples;
    std::map<std::string, int> results;
    std::map<std::string, int> goals;
    // How often each level was met, and how often won: the rounds after the last level should deal them evenly.
    std::map<std::string, std::map<std::string, int>> levels;
    std::string hang;
    int ended = 0;
    const double period = 1.0 / options.fps;
    const auto began = std::chrono::steady_clock::now();
    {
        Engine::Runtime runtime(settings);
        Orvane::Content::Register(runtime);
        Orvane::App::ProvideOutsideServices();
        runtime.Start();

        Playtest::GameWatch watch;
        Playtest::Bot bot(Screen);
        Playtest::RetryTap retry(Screen);
        GameState last = GameState::Ready;
        bool isToLose = false;
        double time = 0;
        double deadline = LongestBreak;
        while (runtime.IsPlaying() && ended < options.games) {
            runtime.Frame(period);
            time += period;
            const GameState state = Playtest::CurrentGameState();
            if (state == GameState::Playing && last != GameState::Playing) {
                Sample sample;
                sample.game = ended;
                sample.objects = Engine::Scenes::LiveObjectCount();
                sample.tweens = Engine::Tweens::ActiveCount();
                sample.tasks = Engine::RunningTaskCount();
                sample.heapKb = HeapKb();
                samples.push_back(sample);
                deadline = time + LongestGame;
            }
            last = state;
            if (const std::optional<Playtest::GameRecord> game = watch.Observe(time)) {
                const bool lost = isToLose;
                if (!samples.empty() && samples.back().game == ended)
                    samples.back().levelId = game->levelId;
                ++results[game->result];
                ++levels[game->levelId]["games"];
                levels[game->levelId]["won"] += game->result == "Won" ? 1 : 0;
                ++goals[lost ? "lose" : "win"];
                nlohmann::ordered_json line;
                line["game"] = ended;
                line["counter"] = game->counter;
                line["levelId"] = game->levelId;
                line["goal"] = lost ? "lose" : "win";
                line["result"] = game->result;
                if (!samples.empty() && samples.back().game == ended) {
                    line["objects"] = samples.back().objects;
                    line["tweens"] = samples.back().tweens;
                    line["tasks"] = samples.back().tasks;
                    line["heapKb"] = std::round(samples.back().heapKb);
                }
                line["rssMb"] = RssMb();
                Print(line);
                ++ended;
                isToLose = isLosing(random);
                bot.SetGoal(isToLose ? Playtest::Bot::Goal::Lose : Playtest::Bot::Goal::Win);
                deadline = time + LongestBreak;
            }
            if (state == GameState::Playing && bot.GetGoal() == Playtest::Bot::Goal::Lose &&
                time > deadline - LongestGame + LongestLoss)
                bot.SetGoal(Playtest::Bot::Goal::Win);
            if (time > deadline) {
                hang = "game " + std::to_string(ended) + " stood still in " + Orvane::GameSystem::ToString(state);
                break;
            }
            bot.Act();
            retry.Act();
        }
        runtime.Quit();
        if (!hang.empty())
            Engine::Log::Error("The soak stopped: {}", hang);
    }
    if (isTemporary) {
        std::error_code error;
        fs::remove_all(folder, error);
    }

    const nlohmann::ordered_json grown = Growth(samples, options.from, options.games);
    nlohmann::ordered_json summary;
    summary["games"] = ended;
    summary["results"] = results;
    summary["goals"] = goals;
    summary["levels"] = levels;
    summary["errors"] = errors;
    summary["grown"] = grown;
    summary["seconds"] = std::round(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    summary["rssMb"] = RssMb();
    Print(summary);
    // Wins and fails are to be mixed: a soak that never lost, or never won, did not play what it was meant to.
    const bool isMixed =
        (options.losing == 0 || results.contains("Failed")) && (options.losing == 1 || results.contains("Won"));
    if (!isMixed)
        std::fprintf(stderr, "The games were not mixed: wins and fails were asked for\n");
    return errors > 0 || !grown.empty() || !hang.empty() || !isMixed ? 1 : 0;
}

int Main(int argc, char** argv)
{
    CLI::App cli("Plays many games in one process and checks that nothing piles up from game to game.", "soak");
    Options options;
    cli.add_option("--data", options.data, "The data folder (default: a new temporary one, removed afterwards)");
    cli.add_option("--games", options.games, "How many games to play (default 500)")->check(CLI::Range(2, 100000));
    cli.add_option("--from", options.from, "The first game compared; those before it warm up (default 20)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--losing", options.losing, "The share of games the bot is told to lose (default 0.35)")
        ->check(CLI::Range(0.0, 1.0));
    cli.add_option("--seed", options.seed, "Seeds the game and the choice of games to lose (default 1)");
    cli.add_option("--fps", options.fps, "Frames a second of the fixed clock (default 60)")->check(CLI::Range(1, 1000));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return cli.exit(help);
    } catch (const CLI::ParseError& error) {
        cli.exit(error);
        return 2;
    }
    if (options.from >= options.games - 1) {
        std::fprintf(stderr, "--from must leave at least two games to compare\n");
        return 2;
    }
    return Soak(options);
}

} // namespace

int main(int argc, char** argv)
{
    return Playtest::RunGuarded("soak", Main, argc, argv);
}
