#pragma once

#include "platform/math/Vector.h"

#include <stdexcept>
#include <string>

struct SDL_Window;

namespace Host {

/// Thrown when there is nothing to draw on: no display, or no GL ES 3. Its message is one line for the player.
class GraphicsUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ContextOptions {
    std::string title = "Vyra Runner";
    Engine::Vector2Int size{540, 960}; ///< Of the window, in the desktop's units.
    /// A window on the desktop; otherwise SDL's offscreen driver, which needs no display.
    bool isVisible = true;
};

/// SDL's video, a window and a GL ES 3.0 context on it, current on this thread for as long as it lives.
class GlContext {
public:
    explicit GlContext(const ContextOptions& options);
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    ~GlContext();

    SDL_Window* Window() const { return _window; }
    /// In pixels, which a dense screen has more of than the window has units.
    Engine::Vector2Int DrawableSize() const;
    Engine::Vector2Int WindowSize() const;
    bool IsOffscreen() const { return _isOffscreen; }
    /// Shows the frame that was drawn into the window.
    void Swap();

private:
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _isOffscreen = false;
};

} // namespace Host
