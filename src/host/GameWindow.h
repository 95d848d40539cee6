#pragma once

#include "host/ConsoleView.h"
#include "host/GlContext.h"
#include "host/render/GlRenderer.h"

#include <memory>
#include <unordered_map>

union SDL_Event;

namespace Engine {
class Runtime;
} // namespace Engine

namespace Host {

/// The player's window: portrait and resizable, sharp on dense screens. It feeds the mouse, touches and keys to the
/// engine, runs a frame and draws it at the application's target frame rate, pauses while minimised, and quits in
/// order when closed or sent SIGINT or SIGTERM.
class GameWindow {
public:
    /// Throws `GraphicsUnavailable` when there is no display or no GL ES 3.
    explicit GameWindow(const ContextOptions& options = {});
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow();

    /// Tells the engine of the screen and the desktop: before the runtime starts, so that its first scene knows them.
    void Attach(Engine::Runtime& runtime);
    /// Runs until it is time to quit. The runtime has quit when this returns.
    void Run(Engine::Runtime& runtime);

    /// Feeds one event to the engine; false when it asks to quit. For the loop, and for tests of input.
    bool Handle(Engine::Runtime& runtime, const SDL_Event& event);
    /// Writes the drawable size, density and safe area into the engine's device.
    void ReportScreen(Engine::Runtime& runtime);
    /// Draws the frame that the engine last ran, with the debug console over it, and shows it. For the loop, and for
    /// tests that look at the window.
    void DrawFrame();

    GlRenderer& Renderer() { return *_renderer; }
    GlContext& Context() { return _context; }

private:
    /// Window units to screen pixels, y up from the bottom.
    Engine::Vector2 ToScreen(int x, int y) const;
    int FingerId(long long touchFinger);
    /// The console's view, made when it is first needed; none while the console is off.
    ConsoleView* Console();
    void SetMinimised(Engine::Runtime& runtime, bool isMinimised);

    GlContext _context;
    std::unique_ptr<GlRenderer> _renderer;
    /// Only when the debug console is on.
    std::unique_ptr<ConsoleView> _console;
    std::unordered_map<long long, int> _fingers;
    bool _isMouseDown = false;
    bool _isMinimised = false;
    bool _hasShownFrame = false;
};

} // namespace Host
