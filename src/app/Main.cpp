/*
 * Starts the desktop program: it reads the command line, settles the data folder, prepares a
 * runtime and gives control to the window until that returns. Run returns 0 after a normal end, 1
 * when graphics are unavailable and 2 when there is no usable data folder; main turns other
 * exceptions into 1.
 */
#include "app/OutsideServices.h"
#include "content/Content.h"
#include "debug/DebugOptions.h"
#include "host/Desktop.h"
#include "host/GameWindow.h"
#include "host/SdlHaptics.h"
#include "host/SoundOutput.h"
#include "platform/Console.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>

namespace {

int Run(int argc, char** argv)
{
    CLI::App cli("Vyra Runner: drag to steer, pass gates to raise your level, beat weaker enemies, dodge saws, and "
                 "reach the finish or beat the boss.",
                 "vyra");
    std::string dataFolder;
    cli.add_option("--data", dataFolder, "The folder for the save and the preferences (default: the user's own)");
    bool isDebug = false;
    cli.add_flag("--debug", isDebug, "Offer the debug console: F1 or a three-finger tap opens it");
    cli.set_version_flag("--version", std::string("vyra ") + VYRA_VERSION);
    // Returns from Run itself on a parse error and also for --help and --version, so no window
    // opens in those cases.
    CLI11_PARSE(cli, argc, argv);

    try {
        // Declared before the runtime and so destroyed after it, since locals go in reverse order.
        Host::GameWindow window;

        if (dataFolder.empty())
            dataFolder = Host::UserDataFolder();
        if (dataFolder.empty()) {
            std::fprintf(stderr, "There is no folder for the save: give one with --data DIR\n");
            return 2;
        }
        std::error_code error;
        // With an error code this reports failure instead of throwing, and a folder that already
        // exists is no error.
        std::filesystem::create_directories(dataFolder, error);
        if (error) {
            std::fprintf(stderr, "Cannot make the data folder %s: %s\n", dataFolder.c_str(), error.message().c_str());
            return 2;
        }

        Engine::RuntimeSettings settings;
        settings.app = {"Vyra Runner", "com.orvane.vyrarunner", VYRA_VERSION};
        settings.persistentDataPath = dataFolder;
        // Taken from the clock, so that the seed differs from one start to the next.
        settings.seed = std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
        Engine::Runtime runtime(settings);
        window.Attach(runtime);
        Host::SoundOutput::Start();
        Host::SdlHaptics::Start();
        Orvane::Content::Register(runtime);
        Orvane::App::ProvideOutsideServices();
        if (isDebug) {
            Engine::DebugConsole::Current().SetEnabled(true);
            // Has to come before Start, as the hook is meant to run during it.
            runtime.AddStartHook([] { Orvane::Debug::RegisterOptionContainers(); });
        }
        runtime.Start();
        window.Run(runtime);
    } catch (const Host::GraphicsUnavailable& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}

} // namespace

// Keeps exceptions from leaving main, which would end the process through std::terminate without
// these messages.
int main(int argc, char** argv)
{
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vyra: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "vyra: an unknown failure\n");
    }
    return 1;
}
