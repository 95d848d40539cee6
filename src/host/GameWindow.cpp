#include "host/GameWindow.h"

#include "host/Desktop.h"
#include "platform/Console.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <csignal>

namespace Host {

using namespace Engine;

namespace {

/// Square, in pixels: what window managers show at their largest.
constexpr int IconPixels = 128;

std::atomic<bool> isQuitAsked = false;

extern "C" void AskToQuit(int /*signal*/)
{
    isQuitAsked = true;
}

constexpr int DefaultFrameRate = 60;
/// A frame that took longer, such as one after the debugger stopped the game, counts as this long.
constexpr double LongestFrame = 0.25;

bool ToKey(SDL_Keycode code, Key& key)
{
    switch (code) {
    case SDLK_a: key = Key::A; return true;
    case SDLK_d: key = Key::D; return true;
    case SDLK_F1: key = Key::F1; return true;
    case SDLK_ESCAPE: key = Key::Escape; return true;
    case SDLK_SPACE: key = Key::Space; return true;
    case SDLK_AC_BACK: key = Key::Back; return true;
    default: return false;
    }
}

/// Sets what SDL must know before its video starts, and passes the options on.
const ContextOptions& WithHints(const ContextOptions& options)
{
    // The window quits in order on these signals itself, and the mouse and touches stay apart.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    return options;
}

/// The game's icon in the window's title bar and the task bar. A window without it still works, so a missing file is
/// only a warning.
void ShowIcon(SDL_Window* window)
{
    const std::string path = Files::Shipped("data/sprites/app-icon.svg");
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    SDL_Surface* icon = file ? IMG_LoadSizedSVG_RW(file, IconPixels, IconPixels) : nullptr;
    if (file)
        SDL_RWclose(file);
    if (!icon) {
        Log::Warning("The window icon cannot be read from {}: {}", path, SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

} // namespace

GameWindow::GameWindow(const ContextOptions& options) : _context(WithHints(options))
{
    try {
        _renderer = std::make_unique<GlRenderer>();
    } catch (const std::exception& error) {
        throw GraphicsUnavailable(std::string("The GL ES 3 driver cannot draw the game: ") + error.what());
    }
    ShowIcon(_context.Window());
    std::signal(SIGINT, AskToQuit);
    std::signal(SIGTERM, AskToQuit);
}

GameWindow::~GameWindow()
{
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

Vector2 GameWindow::ToScreen(int x, int y) const
{
    const Vector2 window(_context.WindowSize());
    const Vector2 drawable(_context.DrawableSize());
    const Vector2 scale = window.x > 0 && window.y > 0 ? drawable / window : Vector2(1);
    return {(float(x) + 0.5f) * scale.x, drawable.y - (float(y) + 0.5f) * scale.y};
}

int GameWindow::FingerId(long long touchFinger)
{
    if (const auto found = _fingers.find(touchFinger); found != _fingers.end())
        return found->second;
    // Finger 0 is the mouse; a touch takes the lowest free number above it.
    int id = 1;
    while (std::any_of(_fingers.begin(), _fingers.end(), [&](const auto& entry) { return entry.second == id; }))
        ++id;
    _fingers.emplace(touchFinger, id);
    return id;
}

void GameWindow::ReportScreen(Runtime& runtime)
{
    DeviceInfo& device = runtime.Device();
    const Vector2Int drawable = _context.DrawableSize();
    const Vector2Int window = _context.WindowSize();
    device.screenSize = glm::max(drawable, Vector2Int(1));
    float dpi = 0;
    const int display = SDL_GetWindowDisplayIndex(_context.Window());
    if (display < 0 || SDL_GetDisplayDPI(display, nullptr, &dpi, nullptr) != 0 || dpi <= 0)
        dpi = 96;
    device.screenDpi = window.x > 0 ? dpi * float(drawable.x) / float(window.x) : dpi;
    // A desktop window has no notch: the whole of it is safe.
    device.screenInsets = Vector4(0);
}

void GameWindow::SetMinimised(Runtime& runtime, bool isMinimised)
{
    if (isMinimised == _isMinimised)
        return;
    _isMinimised = isMinimised;
    runtime.SetPaused(isMinimised);
}

bool GameWindow::Handle(Runtime& runtime, const SDL_Event& event)
{
    if (ConsoleView* console = Console(); console && console->Handle(event))
        return true;
    switch (event.type) {
    case SDL_QUIT: return false;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: return false;
        case SDL_WINDOWEVENT_SIZE_CHANGED: ReportScreen(runtime); break;
        case SDL_WINDOWEVENT_MINIMIZED: SetMinimised(runtime, true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: SetMinimised(runtime, false); break;
        default: break;
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND: SetMinimised(runtime, true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetMinimised(runtime, false); break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            _isMouseDown = true;
            Input::PressFinger(0, ToScreen(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID && _isMouseDown)
            Input::MoveFinger(0, ToScreen(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && _isMouseDown) {
            _isMouseDown = false;
            Input::ReleaseFinger(0, ToScreen(event.button.x, event.button.y));
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Touches come in 0 to 1 across the window, from its top left corner.
        const Vector2 drawable(_context.DrawableSize());
        const Vector2 at(event.tfinger.x * drawable.x, (1 - event.tfinger.y) * drawable.y);
        const int id = FingerId(event.tfinger.fingerId);
        if (event.type == SDL_FINGERDOWN) {
            Input::PressFinger(id, at);
        } else if (event.type == SDL_FINGERMOTION) {
            Input::MoveFinger(id, at);
        } else {
            Input::ReleaseFinger(id, at);
            _fingers.erase(event.tfinger.fingerId);
        }
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        Key key{};
        if (event.key.repeat == 0 && ToKey(event.key.keysym.sym, key)) {
            if (event.type == SDL_KEYDOWN)
                Input::PressKey(key);
            else
                Input::ReleaseKey(key);
        }
        break;
    }
    default: break;
    }
    return true;
}

ConsoleView* GameWindow::Console()
{
    if (!_console && DebugConsole::Current().IsEnabled())
        _console = std::make_unique<ConsoleView>(_context.Window());
    return _console.get();
}

void GameWindow::DrawFrame()
{
    _renderer->Render();
    _renderer->Present(_context.DrawableSize());
    if (ConsoleView* console = Console())
        console->Draw();
    _context.Swap();
    if (!_hasShownFrame) {
        _hasShownFrame = true;
        // How long a start takes is read off this line.
        Log::Info("The first frame is on screen");
    }
}

void GameWindow::Attach(Runtime& runtime)
{
    ProvideGlobal<IDesktop>(std::make_shared<Desktop>());
    ReportScreen(runtime);
}

void GameWindow::Run(Runtime& runtime)
{
    ReportScreen(runtime);
    const double ticks = double(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double deadline = double(last) / ticks;
    bool isRunning = true;
    while (isRunning && runtime.IsPlaying()) {
        SDL_Event event;
        if (_isMinimised) {
            // Nothing to show and nothing to run: sleep until the window comes back.
            if (SDL_WaitEventTimeout(&event, 100))
                isRunning = Handle(runtime, event);
            last = SDL_GetPerformanceCounter();
            deadline = double(last) / ticks;
        }
        while (isRunning && SDL_PollEvent(&event))
            isRunning = Handle(runtime, event);
        if (isQuitAsked)
            isRunning = false;
        if (!isRunning || _isMinimised)
            continue;

        const Uint64 now = SDL_GetPerformanceCounter();
        runtime.Frame(std::min(double(now - last) / ticks, LongestFrame));
        last = now;
        if (!runtime.IsPlaying())
            break;
        DrawFrame();

        // Sleep until the next frame is due; a frame that ran late moves the schedule rather than racing to catch up.
        const int target = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : DefaultFrameRate;
        const double period = 1.0 / target;
        deadline += period;
        const double current = double(SDL_GetPerformanceCounter()) / ticks;
        if (current > deadline + period)
            deadline = current;
        else if (deadline > current)
            SDL_Delay(Uint32((deadline - current) * 1000));
    }
    runtime.Quit();
    _console.reset();
}

} // namespace Host
