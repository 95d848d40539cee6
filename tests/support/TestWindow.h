#pragma once

/// The game's window off screen at the reference size, fed events as SDL would deliver them.

#include "host/GameWindow.h"
#include "platform/Runtime.h"

#include <SDL2/SDL.h>

namespace Testing {

class TestWindow {
public:
    explicit TestWindow(const char* title = "Tests") : _window({.title = title, .size = {540, 960}, .isVisible = false})
    {
        _window.ReportScreen(Engine::Runtime::Current());
    }

    /// Whether the window took the event for itself.
    bool Send(const SDL_Event& event) { return _window.Handle(Engine::Runtime::Current(), event); }

    Host::GameWindow& Window() { return _window; }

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

    /// `x` and `y` in the window's unit square, as SDL gives them.
    static SDL_Event Touch(Uint32 type, float x, float y, SDL_FingerID finger = 7)
    {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }

    static SDL_Event Key(Uint32 type, SDL_Keycode code)
    {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = code;
        return event;
    }

private:
    Host::GameWindow _window;
};

} // namespace Testing
