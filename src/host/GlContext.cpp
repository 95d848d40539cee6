#include "host/GlContext.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace Host {

using namespace Engine;

namespace {

/// The drivers that SDL falls back on when it finds no display.
bool IsHeadless(const char* driver)
{
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

#if defined(__SANITIZE_ADDRESS__)
/// Keeps every library loaded so far in memory until the process ends. The GL driver holds on to what it allocates for
/// the life of the process and unloads itself as it ends; kept loaded, it still holds those blocks when the leak check
/// runs, instead of leaving them behind as leaks that nobody can name.
void KeepDriverLoaded()
{
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name)
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
#else
void KeepDriverLoaded()
{}
#endif

} // namespace

GlContext::GlContext(const ContextOptions& options) : _isOffscreen(!options.isVisible)
{
    const auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    // Without a display to name, SDL would try each kind in turn and its libraries would complain on the way.
    if (!_isOffscreen && !isSet("SDL_VIDEODRIVER") && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY"))
        throw GraphicsUnavailable("No display to draw on: set DISPLAY or WAYLAND_DISPLAY, or run on a desktop");
    if (_isOffscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw GraphicsUnavailable(fmt::format("No display to draw on: {}", SDL_GetError()));
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!_isOffscreen && IsHeadless(driver)) {
        // Asked for by name, the offscreen driver is what the player wants; fallen back on, it means no display.
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        if (!asked || std::strcmp(asked, driver) != 0) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw GraphicsUnavailable("No display to draw on: set DISPLAY or WAYLAND_DISPLAY, or run on a desktop");
        }
        _isOffscreen = true;
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // The renderer draws into frames of its own, so the window needs no depth of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= _isOffscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                               options.size.y, flags);
    if (!_window) {
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw GraphicsUnavailable(fmt::format("Cannot open a window: {}", error));
    }
    _context = SDL_GL_CreateContext(_window);
    int major = 0;
    if (_context)
        glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (!_context || major < 3) {
        const std::string error = _context ? "the driver offers an older version" : SDL_GetError();
        if (_context)
            SDL_GL_DeleteContext(_context);
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw GraphicsUnavailable(fmt::format("No OpenGL ES 3.0 to draw with: {}", error));
    }
    // The host paces frames itself, with a delay rather than by waiting on the display.
    SDL_GL_SetSwapInterval(0);
    KeepDriverLoaded();
}

GlContext::~GlContext()
{
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vector2Int GlContext::DrawableSize() const
{
    Vector2Int size{};
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

Vector2Int GlContext::WindowSize() const
{
    Vector2Int size{};
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

void GlContext::Swap()
{
    SDL_GL_SwapWindow(_window);
}

} // namespace Host
