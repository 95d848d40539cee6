/*
 * Runs one engine per test, from the settings to the final check of the log. Launch must come
 * before the frame helpers, which use the runtime without checking that it exists.
 */
#include "support/EngineTest.h"

#include <cmath>

namespace Testing {

EngineTest::EngineTest()
{
    settings.persistentDataPath = dataFolder.Path();
    settings.app = {"Vyra Runner", "com.orvane.vyrarunner", "1.0.0"};
    // A fixed start keeps dates in the log and the save the same from run to run.
    settings.startTime = std::chrono::system_clock::time_point(std::chrono::seconds(1798761600));
}

void EngineTest::Configure(Runtime& /*runtime*/)
{
    Scenes::Register("Scenes/Test.scene", [](Scene&) {});
}

void EngineTest::Launch()
{
    _runtime.emplace(settings);
    // Scenes are registered between construction and Start, so they are known when the engine
    // starts.
    Configure(*_runtime);
    _runtime->Start();
}

void EngineTest::Quit()
{
    // The check lets TearDown call Quit again after a test has already quit.
    if (_runtime) {
        _runtime->Quit();
        _runtime.reset();
    }
}

void EngineTest::Restart()
{
    Quit();
    Launch();
}

void EngineTest::Pause()
{
    _runtime->SetPaused(true);
    _runtime->SetPaused(false);
}

void EngineTest::Frames(int count)
{
    for (int i = 0; i < count; ++i)
        _runtime->Frame(1.0 / framesPerSecond);
}

void EngineTest::Advance(double seconds)
{
    // Without the small subtraction, a product a hair above a whole number would run one frame too
    // many.
    Frames(int(std::ceil(seconds * framesPerSecond - 1e-9)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds)
{
    const int limit = int(std::ceil(seconds * framesPerSecond));
    for (int i = 0; i < limit; ++i) {
        if (condition())
            return true;
        Frames();
    }
    // The last frame may have fulfilled the condition, so it is asked once more.
    return condition();
}

GameObject& EngineTest::NewObject(std::string name)
{
    return Scenes::Active().CreateObject(std::move(name));
}

std::string EngineTest::DataFile(std::string_view name) const
{
    return (std::filesystem::path(dataFolder.Path()) / name).string();
}

void EngineTest::TearDown()
{
    // Quitting first means that errors logged during shutdown also fail the test.
    Quit();
    for (const std::string& error : log.TakeErrors())
        ADD_FAILURE() << "Unexpected error in the log: " << error;
}

} // namespace Testing
