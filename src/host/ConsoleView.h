#pragma once

/// Draws the debug console over the game's window with Dear ImGui, and keeps what it takes from the game: F1 and a
/// three-finger tap open and close it, and a touch or key that lands on it never reaches the game.

#include <unordered_set>

struct SDL_Window;
union SDL_Event;

namespace Host {

class ConsoleView {
public:
    /// Needs the window's GL context to be current.
    explicit ConsoleView(SDL_Window* window);
    ConsoleView(const ConsoleView&) = delete;
    ConsoleView& operator=(const ConsoleView&) = delete;
    ~ConsoleView();

    /// True when the console took the event and the game must not see it.
    bool Handle(const SDL_Event& event);

    /// Draws into the bound framebuffer; nothing while the console is closed.
    void Draw();

private:
    void DrawRows();

    SDL_Window* _window;
    std::unordered_set<long long> _fingersDown;
};

} // namespace Host
