#include "host/GameWindow.h"

#include "platform/Input.h"
#include "support/EngineTest.h"

#include <SDL2/SDL.h>

namespace Testing {
namespace {

using Host::ContextOptions;
using Host::GameWindow;

class PauseProbe final : public Component {
public:
    void OnApplicationPause(bool isPaused) override { heard.push_back(isPaused); }
    std::vector<bool> heard;
};

/// The window, off screen, fed events as SDL would deliver them.
class GameWindowInput : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        window = std::make_unique<GameWindow>(ContextOptions{.title = "Tests", .size = {540, 960}, .isVisible = false});
        window->ReportScreen(Runtime::Current());
    }

    void TearDown() override
    {
        window.reset();
        EngineTest::TearDown();
    }

    bool Send(SDL_Event event) { return window->Handle(Runtime::Current(), event); }

    static SDL_Event Mouse(Uint32 type, int x, int y)
    {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        return event;
    }

    static SDL_Event Touch(Uint32 type, SDL_FingerID finger, float x, float y)
    {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }

    std::unique_ptr<GameWindow> window;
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
    Send(Mouse(SDL_MOUSEMOTION, 5, 5)); // Not pressed: no finger.
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    Frames();
    const Engine::Touch* finger = Input::FindTouch(0);
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->phase, TouchPhase::Began);
    EXPECT_EQ(finger->position, Vector2(10.5f, 939.5f));

    Send(Mouse(SDL_MOUSEMOTION, 110, 20));
    Frames();
    EXPECT_EQ(Input::FindTouch(0)->delta, Vector2(100, 0));
    Send(Mouse(SDL_MOUSEBUTTONUP, 110, 20));
    Frames();
    EXPECT_EQ(Input::FindTouch(0)->phase, TouchPhase::Ended);
}

TEST_F(GameWindowInput, TouchesAreScaledFromTheWindowsUnitSquareAndNumberedAfterTheMouse)
{
    Send(Touch(SDL_FINGERDOWN, 901, 0.25f, 0.75f));
    Send(Touch(SDL_FINGERDOWN, 902, 0.5f, 0.5f));
    Frames();
    ASSERT_NE(Input::FindTouch(1), nullptr);
    EXPECT_EQ(Input::FindTouch(1)->position, Vector2(135, 240));
    EXPECT_EQ(Input::FindTouch(2)->position, Vector2(270, 480));

    Send(Touch(SDL_FINGERUP, 901, 0.25f, 0.75f));
    Frames();
    Send(Touch(SDL_FINGERDOWN, 903, 1, 0));
    Frames();
    // The lifted finger's number is free again.
    EXPECT_EQ(Input::FindTouch(1)->position, Vector2(540, 960));
}

TEST_F(GameWindowInput, KeysMinimisingAndClosingReachTheEngine)
{
    PauseProbe& probe = NewObject().AddComponent<PauseProbe>();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    Send(key);
    Frames();
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));

    SDL_Event window{};
    window.type = SDL_WINDOWEVENT;
    window.window.event = SDL_WINDOWEVENT_MINIMIZED;
    EXPECT_TRUE(Send(window));
    window.window.event = SDL_WINDOWEVENT_RESTORED;
    Send(window);
    EXPECT_EQ(probe.heard, (std::vector<bool>{true, false}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(Send(quit));
    window.window.event = SDL_WINDOWEVENT_CLOSE;
    EXPECT_FALSE(Send(window));
}

} // namespace
} // namespace Testing
