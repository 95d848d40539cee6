/*
 * Runs a Dear ImGui context beside the game and sorts input between the two. Handle takes each SDL
 * event, passes it to ImGui and answers whether the console keeps it; Draw builds and renders one
 * frame. The two share state: Draw records the window's box, against which Handle tests later
 * presses, and Handle stores the touch and the key releases that Draw feeds to ImGui. Draw has to
 * be called while the console is closed too, since it lets go of the held keys.
 */
#include "host/ConsoleView.h"

#include "platform/Console.h"
#include "platform/Input.h"

#include <SDL2/SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <fmt/format.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace Host {

using Engine::DebugConsole;
using Engine::OptionType;
using Engine::OptionValue;

ConsoleView::ConsoleView(SDL_Window* window) : _window(window)
{
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // Without an ini file ImGui stores no layout, so each run opens the window at FirstArea again.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window, SDL_GL_GetCurrentContext());
    ImGui_ImplOpenGL3_Init("#version 300 es");
}

ConsoleView::~ConsoleView()
{
    // The backends go before the ImGui context they are attached to, and the renderer's shutdown
    // frees GL objects, so the GL context must still be current.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool ConsoleView::Handle(const SDL_Event& event)
{
    DebugConsole& console = DebugConsole::Current();
    if (!console.IsEnabled())
        return false;

    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1) {
        // Key repeats are swallowed without toggling, or holding F1 would flicker the console.
        if (event.key.repeat == 0)
            console.Toggle();
        return true;
    }
    if (event.type == SDL_KEYUP && event.key.keysym.sym == SDLK_F1)
        return true;
    if (event.type == SDL_FINGERDOWN) {
        _fingersDown.insert(event.tfinger.fingerId);
        // Tested for exactly 3, so the tap toggles once as the third finger lands and a fourth
        // does nothing more.
        if (_fingersDown.size() == 3) {
            console.Toggle();
            // The fingers of the tap went to the game as they came down; from here on they are the console's.
            for (const Engine::Touch& touch : Engine::Input::Touches())
                Engine::Input::ClaimFinger(touch.fingerId);
        }
    } else if (event.type == SDL_FINGERUP) {
        _fingersDown.erase(event.tfinger.fingerId);
    }

    // Read after the toggles above: the third finger of an opening tap is already routed as for an
    // open console, and that of a closing tap clears the pointers below.
    const bool wasOpen = console.IsOpen();
    // This backend keeps only whether a key is down: a key that goes down and up between two frames would never be
    // seen, so its release waits for the end of the next frame.
    if (event.type == SDL_KEYDOWN) {
        _keysDownSinceFrame.insert(event.key.keysym.scancode);
    } else if (event.type == SDL_KEYUP && wasOpen && _keysDownSinceFrame.contains(event.key.keysym.scancode)) {
        // Queued instead of passed on; ReleaseHeldKeys replays it once a frame has seen the key
        // down.
        _heldKeyUps.push_back(event.key.keysym.scancode);
        return ImGui::GetIO().WantCaptureKeyboard;
    }
    ImGui_ImplSDL2_ProcessEvent(&event);
    // A closed console owns no pointer, so a press begun before it closed cannot still count when
    // it opens again.
    if (!wasOpen) {
        _consoleFingers.clear();
        _isMouseOnConsole = false;
        _touch.reset();
        return false;
    }
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HandlePointer(event);
    // Wheel and keys have no owner of their own here; ImGui's capture flags from its latest frame
    // decide.
    case SDL_MOUSEWHEEL: return ImGui::GetIO().WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT: return ImGui::GetIO().WantCaptureKeyboard;
    default: return false;
    }
}

bool ConsoleView::HandlePointer(const SDL_Event& event)
{
    // A press belongs to the console when it lands on its window, and then so do its moves and its release; a press
    // on the game stays the game's, even when it is dragged over the console.
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // A second button pressed during a drag that began on the console does not move the
        // ownership to the game.
        if (!_isMouseOnConsole)
            _isMouseOnConsole = IsOnConsole(float(event.button.x), float(event.button.y));
        return _isMouseOnConsole;
    case SDL_MOUSEMOTION: return _isMouseOnConsole;
    case SDL_MOUSEBUTTONUP: {
        const bool wasOnConsole = _isMouseOnConsole;
        _isMouseOnConsole = false;
        return wasOnConsole;
    }
    default: break;
    }

    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    // SDL gives touch positions as fractions of the window: 0.5 across a window 800 wide is 400.
    const float x = event.tfinger.x * float(width);
    const float y = event.tfinger.y * float(height);
    const long long finger = event.tfinger.fingerId;
    if (event.type == SDL_FINGERDOWN) {
        if (!IsOnConsole(x, y))
            return false;
        _consoleFingers.insert(finger);
        // The first finger becomes the mouse. Others that land on the console meanwhile are kept
        // from the game but move nothing.
        if (!_touch)
            _touch = TouchPointer{finger, x, y};
        return true;
    }
    if (!_consoleFingers.contains(finger))
        return false;
    if (_touch && _touch->finger == finger) {
        _touch->x = x;
        _touch->y = y;
        // A lifted finger leaves its record in place, for FeedTouch to show the release and then
        // drop it.
        _touch->isDown = event.type != SDL_FINGERUP;
    }
    if (event.type == SDL_FINGERUP)
        _consoleFingers.erase(finger);
    return true;
}

bool ConsoleView::Area::Contains(float pointX, float pointY) const
{
    // The right and bottom edges lie outside the box.
    return pointX >= x && pointX < x + width && pointY >= y && pointY < y + height;
}

ConsoleView::Area ConsoleView::FirstArea() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    // A margin of 10 on the left, top and right, and 60% of the height: a window of 800 by 600
    // gives a box of 780 by 360.
    return {10, 10, float(width) - 20, float(height) * 0.6f};
}

bool ConsoleView::IsOnConsole(float x, float y) const
{
    return DebugConsole::Current().IsOpen() && _area.value_or(FirstArea()).Contains(x, y);
}

void ConsoleView::FeedTouch()
{
    if (!_touch)
        return;
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = {_touch->x, _touch->y};
    // For a tap that ends before the next frame, isDown is already false, but hasShownDown is
    // false too, so this frame shows a press. The next one shows the release at the same place and
    // drops the touch.
    const bool isDown = _touch->isDown || !_touch->hasShownDown;
    io.MouseDown[0] = isDown;
    if (isDown)
        _touch->hasShownDown = true;
    else
        _touch.reset();
}

void ConsoleView::ReleaseHeldKeys()
{
    _keysDownSinceFrame.clear();
    // The exchange empties the queue before the replay. The releases go straight to ImGui, as
    // Handle has already answered for them.
    for (const int scancode : std::exchange(_heldKeyUps, {})) {
        SDL_Event release{};
        release.type = SDL_KEYUP;
        release.key.keysym.scancode = SDL_Scancode(scancode);
        release.key.keysym.sym = SDL_GetKeyFromScancode(SDL_Scancode(scancode));
        ImGui_ImplSDL2_ProcessEvent(&release);
    }
}

void ConsoleView::Draw()
{
    DebugConsole& console = DebugConsole::Current();
    if (!console.IsOpen()) {
        // A key released just before the console closed would otherwise stay down in ImGui until
        // it opens again.
        ReleaseHeldKeys();
        return;
    }

    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // Must stand between these two calls: the SDL backend's new frame writes the mouse state and
    // would overwrite the touch, and ImGui::NewFrame reads it.
    FeedTouch();
    ImGui::NewFrame();
    const Area first = FirstArea();
    // Applies to the window's first appearance; afterwards it stays where the user drags it.
    ImGui::SetNextWindowPos({first.x, first.y}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({first.width, first.height}, ImGuiCond_FirstUseEver);
    bool isOpen = true;
    const bool isExpanded = ImGui::Begin("Debug console", &isOpen);
    const ImVec2 position = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    // Taken even when the window is collapsed, so that presses are tested against what is on the
    // screen.
    _area = Area{position.x, position.y, size.x, size.y};
    if (isExpanded) {
        ImGui::PushItemWidth(FieldWidth());
        DrawRows();
        ImGui::PopItemWidth();
    }
    // ImGui wants End after each Begin, whatever Begin returned.
    ImGui::End();
    if (!isOpen)
        console.Close();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    // Comes after the frame, which has then seen the keys down.
    ReleaseHeldKeys();
}

float ConsoleView::FieldWidth()
{
    // The names stand right of their fields: the fields leave room for the longest, down to a share of the width.
    float widest = 0;
    for (const DebugConsole::Page& page : DebugConsole::Current().Pages()) {
        for (const DebugConsole::Row* row : page.rows)
            widest = std::max(widest, ImGui::CalcTextSize(row->option.name.c_str()).x);
    }
    const float available = ImGui::GetContentRegionAvail().x;
    // With 400 available and a spacing of 4, a longest name of 100 leaves fields of 292; one of
    // 300 would leave 92, so the 40% floor gives 160.
    return std::max(available * 0.4f, available - widest - ImGui::GetStyle().ItemInnerSpacing.x * 2);
}

void ConsoleView::DrawRows()
{
    DebugConsole& console = DebugConsole::Current();
    // Other rows than the one that says it changed are read again twice a second.
    if (ImGui::GetFrameCount() % 30 == 0)
        console.Refresh();

    // A write or press may change the pages, so it waits, on copies of the row's names, until every row is drawn:
    // a frame that stopped at it would be shorter, and the window's scroll would jump to fit it.
    std::function<void()> action;
    const auto& pages = console.Pages();
    for (const DebugConsole::Page& page : pages) {
        if (!ImGui::CollapsingHeader(page.category.c_str(), ImGuiTreeNodeFlags_DefaultOpen))
            continue;
        for (DebugConsole::Row* row : page.rows) {
            const Engine::Option& option = row->option;
            const char* name = option.name.c_str();
            // The row's address keeps options of the same name in different categories apart. Each
            // way out of the loop body has to pop it again.
            ImGui::PushID(row);
            if (option.kind == Engine::OptionKind::Button) {
                if (ImGui::Button(name))
                    action = [&console, category = option.category, name = option.name] {
                        console.Press(category, name);
                    };
                ImGui::PopID();
                continue;
            }
            // The branches below read the value without a further test, so a row without one has
            // to leave here.
            if (!row->shown) {
                ImGui::TextDisabled("%s: (no value)", name);
                ImGui::PopID();
                continue;
            }
            std::optional<OptionValue> written;
            // Tested before the types, so that a read-only option of any type is drawn as text.
            if (option.IsReadOnly()) {
                const OptionValue& value = *row->shown;
                const std::string text = std::visit(
                    [](const auto& held) -> std::string {
                        if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>)
                            return held;
                        else
                            return fmt::format("{}", held);
                    },
                    value);
                ImGui::Text("%s: %s", name, text.c_str());
            } else if (option.type == OptionType::Bool) {
                bool value = std::get<bool>(*row->shown);
                if (ImGui::Checkbox(name, &value))
                    written = value;
            } else if (option.type == OptionType::Choice) {
                int value = std::get<int>(*row->shown);
                // An index outside the choices shows as a question mark instead of reading past
                // the list.
                const char* current =
                    value >= 0 && value < int(option.choices.size()) ? option.choices[value].c_str() : "?";
                if (ImGui::BeginCombo(name, current)) {
                    for (int i = 0; i < int(option.choices.size()); ++i) {
                        if (ImGui::Selectable(option.choices[i].c_str(), i == value))
                            written = i;
                    }
                    ImGui::EndCombo();
                }
            } else if (option.type == OptionType::Int) {
                int value = std::get<int>(*row->shown);
                // The edit works on a copy, and typed text counts when Enter is pressed, so a
                // half-typed number is not written.
                if (ImGui::InputInt(name, &value, 1, 10, ImGuiInputTextFlags_EnterReturnsTrue))
                    written = value;
            } else if (option.type == OptionType::Float) {
                float value = std::get<float>(*row->shown);
                // With both limits the option gets a slider, which writes while it is dragged;
                // with one or none it gets a field that waits for Enter.
                const bool isChanged =
                    option.minimum && option.maximum
                        ? ImGui::SliderFloat(name, &value, float(*option.minimum), float(*option.maximum))
                        : ImGui::InputFloat(name, &value, 0.1f, 1.f, "%.3f", ImGuiInputTextFlags_EnterReturnsTrue);
                if (isChanged)
                    written = value;
            } else if (option.type == OptionType::Double) {
                double value = std::get<double>(*row->shown);
                if (ImGui::InputDouble(name, &value, 1, 10, "%.2f", ImGuiInputTextFlags_EnterReturnsTrue))
                    written = value;
            } else {
                std::string value = std::get<std::string>(*row->shown);
                if (ImGui::InputText(name, &value, ImGuiInputTextFlags_EnterReturnsTrue))
                    written = value;
            }
            ImGui::PopID();
            // There is one slot for the action: should two rows ask in the same frame, the later
            // one drawn is carried out.
            if (written)
                action = [&console, category = option.category, name = option.name, value = *written] {
                    console.Write(category, name, value);
                };
        }
    }
    // From here on no row or page is used, so the action is free to change them.
    if (action)
        action();
}

} // namespace Host
