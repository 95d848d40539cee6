/*
 * Tests how SDL events sent to the window arrive in the engine as touches, keys, pauses and a
 * request to stop. The fixture opens a window on top of a running engine, and the tests send it
 * hand-made events. Touches and keys are read from Input after a frame has run, while pausing is
 * heard during the sending itself.
 */
#include "platform/Input.h"
#include "support/EngineTest.h"
#include "support/TestWindow.h"

#include <optional>

namespace Testing {
namespace {

class PauseProbe final : public Component {
public:
    // Keeps the order of the calls, so a pause and the return from it can be told apart.
    void OnApplicationPause(bool isPaused) override { heard.push_back(isPaused); }
    std::vector<bool> heard;
};

/// Events reaching the engine through the window.
class GameWindowInput : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        window.emplace();
    }

    void TearDown() override
    {
        // The window goes first, since it was made after the engine was set up and feeds events
        // into it.
        window.reset();
        EngineTest::TearDown();
    }

    bool Send(const SDL_Event& event) { return window->Send(event); }

    // Optional, so that the window is made and destroyed at chosen points inside SetUp and
    // TearDown.
    std::optional<TestWindow> window;
};

TEST_F(GameWindowInput, ShowsTheGamesIconWithoutAWarning)
{
    // The window of the fixture has read its icon, or said why it could not.
    EXPECT_FALSE(log.Has("window icon"));
}

TEST_F(GameWindowInput, TheScreenIsThePortraitDrawableWithNothingLostToNotches)
{
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_EQ(Screen::Height(), 960);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 540, 960}));
    EXPECT_GT(Screen::Dpi(), 0);
}

TEST_F(GameWindowInput, TheLeftButtonIsFingerZeroWithYUpFromTheBottom)
{
    Send(TestWindow::Mouse(SDL_MOUSEMOTION, 5, 5)); // Not pressed: no finger.
    Send(TestWindow::Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    Frames();
    const Engine::Touch* finger = Input::FindTouch(0);
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->phase, TouchPhase::Began);
    // The position is the pixel's centre, with y turned over: x is 10 + 0.5, and y is 960 - 20 -
    // 0.5 = 939.5.
    EXPECT_EQ(finger->position, Vector2(10.5f, 939.5f));

    Send(TestWindow::Mouse(SDL_MOUSEMOTION, 110, 20));
    Frames();
    EXPECT_EQ(Input::FindTouch(0)->delta, Vector2(100, 0));
    Send(TestWindow::Mouse(SDL_MOUSEBUTTONUP, 110, 20));
    Frames();
    EXPECT_EQ(Input::FindTouch(0)->phase, TouchPhase::Ended);
}

TEST_F(GameWindowInput, TouchesAreScaledFromTheWindowsUnitSquareAndNumberedAfterTheMouse)
{
    Send(TestWindow::Touch(SDL_FINGERDOWN, 0.25f, 0.75f, 901));
    Send(TestWindow::Touch(SDL_FINGERDOWN, 0.5f, 0.5f, 902));
    Frames();
    ASSERT_NE(Input::FindTouch(1), nullptr);
    // SDL gives fingers as fractions from the top left. For the first, x is 0.25 * 540 = 135 and y
    // is (1 - 0.75) * 960 = 240. Number 0 belongs to the mouse, so the SDL ids 901 and 902 become
    // 1 and 2.
    EXPECT_EQ(Input::FindTouch(1)->position, Vector2(135, 240));
    EXPECT_EQ(Input::FindTouch(2)->position, Vector2(270, 480));

    Send(TestWindow::Touch(SDL_FINGERUP, 0.25f, 0.75f, 901));
    // The frame between lets the lift take effect before another finger comes down and takes over
    // number 1.
    Frames();
    Send(TestWindow::Touch(SDL_FINGERDOWN, 1, 0, 903));
    Frames();
    // The lifted finger's number is free again.
    EXPECT_EQ(Input::FindTouch(1)->position, Vector2(540, 960));
}

TEST_F(GameWindowInput, KeysMinimisingAndClosingReachTheEngine)
{
    PauseProbe& probe = NewObject().AddComponent<PauseProbe>();
    Send(TestWindow::Key(SDL_KEYDOWN, SDLK_ESCAPE));
    Frames();
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));

    SDL_Event window{};
    window.type = SDL_WINDOWEVENT;
    window.window.event = SDL_WINDOWEVENT_MINIMIZED;
    EXPECT_TRUE(Send(window));
    window.window.event = SDL_WINDOWEVENT_RESTORED;
    Send(window);
    // No frame was run after the two window events, so the component heard both while they were
    // being sent.
    EXPECT_EQ(probe.heard, (std::vector<bool>{true, false}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // False means the game should stop. Both quitting and closing the window answer so, while
    // minimising above answered true.
    EXPECT_FALSE(Send(quit));
    window.window.event = SDL_WINDOWEVENT_CLOSE;
    EXPECT_FALSE(Send(window));
}

} // namespace
} // namespace Testing
