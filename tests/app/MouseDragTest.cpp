/*
 * Drags the real mouse pointer across a real window and checks that the runner moves sideways by
 * the matching distance. VirtualDisplay starts a private X server and points DISPLAY at it,
 * xdotool moves the pointer there, and WindowFrame hands the resulting SDL events to the game
 * before each frame. The test is skipped where the tools are missing.
 */
#include "content/Content.h"
#include "gameplay/GameManager.h"
#include "gameplay/characters/Player.h"
#include "host/GameWindow.h"
#include "levels/game/GameService.h"
#include "platform/Runtime.h"
#include "platform/Spline.h"
#include "platform/scene/Scenes.h"
#include "support/EngineTest.h"

#include <SDL2/SDL.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace Testing {
namespace {

/// An X server of our own, for as long as the test runs.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        // Without both tools the constructor returns with _pid still -1, which IsUp reports as
        // false.
        if (std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0)
            return;
        // Gives display numbers 40 to 89, so that test processes running side by side seldom share
        // one; process 1234 gets 40 + 34, which is ":74".
        _name = fmt::format(":{}", 40 + getpid() % 50);
        _pid = fork();
        if (_pid == 0) {
            execlp("Xvfb", "Xvfb", _name.c_str(), "-screen", "0", "1080x1920x24", "-nolisten", "tcp", nullptr);
            // Reached only if execlp fails. _exit ends the child without running the exit handlers
            // it inherited from the test process.
            _exit(127);
        }
        const std::string socket = "/tmp/.X11-unix/X" + _name.substr(1);
        // The server's socket shows that it is starting to listen; the wait is at most 100 times
        // 50 ms, 5 seconds.
        for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Copied into a string, because setenv may invalidate the pointer that getenv returned.
        _previous = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
        setenv("DISPLAY", _name.c_str(), 1);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay()
    {
        // Also keeps kill from getting -1, which would signal every process the user may signal.
        if (_pid <= 0)
            return;
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
        if (_previous.empty())
            unsetenv("DISPLAY");
        else
            setenv("DISPLAY", _previous.c_str(), 1);
    }
    bool IsUp() const { return _pid > 0; }
    /// Runs xdotool on this display.
    int Pointer(const std::string& arguments) const
    {
        return std::system(fmt::format("DISPLAY={} xdotool {}", _name, arguments).c_str());
    }

private:
    std::string _name;
    std::string _previous;
    pid_t _pid = -1;
};

class MouseDrag : public EngineTest {
protected:
    // Empty, so that the test can call Launch itself once the display and the window exist.
    void SetUp() override {}
    void Configure(Runtime& runtime) override { Orvane::Content::Register(runtime); }

    Engine::Ref<Orvane::Player> GetPlayer() const
    {
        const auto manager = Engine::FindComponent<Orvane::GameManager>();
        return manager ? manager->GetPlayer() : Engine::Ref<Orvane::Player>();
    }

    /// A frame as the window runs one: its events first.
    void WindowFrame(Host::GameWindow& window)
    {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            window.Handle(Runtime::Current(), event);
        Frames();
    }
};

TEST_F(MouseDrag, SteersTheRunnerInARealWindow)
{
    // Declared before the window, so the window is closed while its X server still runs.
    const VirtualDisplay display;
    if (!display.IsUp())
        GTEST_SKIP() << "Xvfb and xdotool are needed";
    Host::GameWindow window;
    SDL_SetWindowPosition(window.Context().Window(), 0, 0);
    Launch();
    window.Attach(Runtime::Current());

    // Until the runner takes touches.
    for (int i = 0; i < 600 && !(GetPlayer() && GetPlayer()->IsTouchBound()); ++i)
        WindowFrame(window);
    ASSERT_TRUE(GetPlayer() && GetPlayer()->IsTouchBound());
    const float before = GetPlayer()->CurrentHorizontalValue();

    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(window.Context().Window(), &x, &y);
    ASSERT_EQ(display.Pointer(fmt::format("mousemove {} {} mousedown 1", x + 270, y + 700)), 0);
    // Six steps of 25 pixels make the 150 that the check at the end counts on.
    for (int step = 1; step <= 6; ++step) {
        WindowFrame(window);
        ASSERT_EQ(display.Pointer(fmt::format("mousemove {} {}", x + 270 + step * 25, y + 700)), 0);
        // The X server delivers the motion a moment later.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        WindowFrame(window);
    }
    ASSERT_EQ(display.Pointer("mouseup 1"), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    for (int i = 0; i < 30; ++i)
        WindowFrame(window);

    // 150 pixels of a 540 wide window, at 6 units a screen's width.
    EXPECT_NEAR(GetPlayer()->CurrentHorizontalValue() - before, 150.f / 540 * 6, 0.4f);
    EXPECT_GT(GetPlayer()->SplineFollower().MotionOffset().x, before + 1);
    Quit();
}

} // namespace
} // namespace Testing
