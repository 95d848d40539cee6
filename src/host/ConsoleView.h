#pragma once

/// Draws the debug console over the game's window with Dear ImGui, and keeps what it takes from the game: F1 and a
/// three-finger tap open and close it, and a touch or key that lands on it never reaches the game.

#include <optional>
#include <unordered_set>
#include <vector>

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
    /// A box in window units from the top left.
    struct Area {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
        bool Contains(float pointX, float pointY) const;
    };

    /// The touch that works the console as its mouse: the backend of this version reads the mouse alone.
    struct TouchPointer {
        long long finger = 0;
        float x = 0;
        float y = 0;
        bool isDown = true;
        /// Shown pressed for one frame at least, so that a tap shorter than a frame still clicks.
        bool hasShownDown = false;
    };

    void DrawRows();
    /// The width of the rows' fields, so that their names fit beside them.
    static float FieldWidth();
    /// Where the console's window first opens, and so where it is until it has been drawn.
    Area FirstArea() const;
    bool IsOnConsole(float x, float y) const;
    bool HandlePointer(const SDL_Event& event);
    void FeedTouch();
    void ReleaseHeldKeys();

    SDL_Window* _window;
    std::unordered_set<long long> _fingersDown;
    /// The fingers that came down on the console: they are its until they lift.
    std::unordered_set<long long> _consoleFingers;
    bool _isMouseOnConsole = false;
    std::optional<TouchPointer> _touch;
    std::optional<Area> _area;
    /// Scan codes.
    std::unordered_set<int> _keysDownSinceFrame;
    std::vector<int> _heldKeyUps;
};

} // namespace Host
