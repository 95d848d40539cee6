/*
 * Tests the debug console's view against a real GL context in a hidden window. SDL events go in
 * through Handle, whose result says whether the view took the event, and Draw puts the console on
 * the window's framebuffer. The fixture reads that picture back, so a test can count lit pixels.
 * The console itself is shared state reached through DebugConsole::Current(), and it must be
 * enabled before the view reacts to its key.
 */
#include "host/ConsoleView.h"

#include "debug/DebugOptions.h"
#include "host/GlContext.h"
#include "host/render/Image.h"
#include "platform/Console.h"
#include "support/EngineTest.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <imgui/imgui.h>

#include <cstdlib>
#include <filesystem>

using namespace Engine;
using namespace Host;

namespace {

class ConsoleViewTest : public Testing::EngineTest {
protected:
    // Draws three frames and returns the last, with the top row first. ImGui may need more than
    // one frame to settle the size of a window that has just appeared.
    Image DrawConsole(ConsoleView& view)
    {
        const Vector2Int size = context.DrawableSize();
        Image image{size.x, size.y, std::vector<std::uint8_t>(std::size_t(size.x * size.y * 4))};
        for (int frame = 0; frame < 3; ++frame) {
            // Each frame starts from black, so the picture holds nothing of the frames before and
            // any light in it is the console's.
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, size.x, size.y);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            view.Draw();
        }
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
        // GL reads from the bottom row; pictures start at the top.
        std::vector<std::uint8_t> flipped(image.rgba.size());
        const std::size_t row = std::size_t(size.x) * 4;
        // Row y moves to size.y - 1 - y: of 960 rows, row 0 becomes row 959.
        for (int y = 0; y < size.y; ++y)
            std::copy_n(&image.rgba[std::size_t(y) * row], row, &flipped[std::size_t(size.y - 1 - y) * row]);
        image.rgba = std::move(flipped);
        return image;
    }

    // Counts pixels whose red, green and blue add up to more than 60, so (20, 20, 20) is still
    // dark and (21, 20, 20) is lit. Alpha is left out, because the clear sets it to full
    // everywhere.
    static int LitPixels(const Image& image)
    {
        int lit = 0;
        for (std::size_t i = 0; i < image.rgba.size(); i += 4)
            lit += image.rgba[i] + image.rgba[i + 1] + image.rgba[i + 2] > 60;
        return lit;
    }

    // A member of the fixture, so it outlives the views, which are local to the tests and need its
    // window and GL context.
    GlContext context{ContextOptions{.title = "Console", .size = {540, 960}, .isVisible = false}};
};

TEST_F(ConsoleViewTest, F1OpensTheConsoleOverTheGameAndTheKeyStaysWithIt)
{
    DebugConsole::Current().SetEnabled(true);
    Orvane::Debug::RegisterOptionContainers();
    ConsoleView view(context.Window());

    EXPECT_EQ(LitPixels(DrawConsole(view)), 0) << "closed, it draws nothing";

    SDL_Event press{};
    press.type = SDL_KEYDOWN;
    press.key.keysym.sym = SDLK_F1;
    EXPECT_TRUE(view.Handle(press));
    EXPECT_TRUE(DebugConsole::Current().IsOpen());

    const Image shown = DrawConsole(view);
    // Drawing leaves the GL back end's one harmless error from its start behind.
    while (glGetError() != GL_NO_ERROR) {
    }
    EXPECT_GT(LitPixels(shown), 20000);
    // Saves the picture only when the variable names a folder, for looking at it by eye.
    if (const char* folder = std::getenv("VYRA_TEST_PICTURES"))
        SavePng(shown, (std::filesystem::path(folder) / "console.png").string());

    // The same key press closes the console again, and is taken this time too.
    EXPECT_TRUE(view.Handle(press));
    EXPECT_FALSE(DebugConsole::Current().IsOpen());
}

TEST_F(ConsoleViewTest, AKeyTappedBetweenTwoFramesIsDownForOneFrame)
{
    DebugConsole::Current().SetEnabled(true);
    DebugConsole::Current().Open();
    ConsoleView view(context.Window());
    // Gets the first frames over with, so the key below meets a view that is already running.
    DrawConsole(view);
    while (glGetError() != GL_NO_ERROR) {
    }

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    // ImGui's KeysDown is indexed here by scancode, so the event must carry one besides its key
    // symbol.
    key.key.keysym.scancode = SDL_SCANCODE_RETURN;
    key.key.keysym.sym = SDLK_RETURN;
    view.Handle(key);
    key.type = SDL_KEYUP;
    // The release arrives before any frame was drawn. Applied at once, it would erase the press,
    // because ImGui looks at the key state only when a frame begins. The view holds it back until
    // one Draw has seen the key down.
    view.Handle(key);
    EXPECT_TRUE(ImGui::GetIO().KeysDown[SDL_SCANCODE_RETURN]) << "the next frame sees it down";
    view.Draw();
    EXPECT_FALSE(ImGui::GetIO().KeysDown[SDL_SCANCODE_RETURN]) << "and the one after, up";
}

TEST_F(ConsoleViewTest, WithoutTheConsoleOnItTakesNothing)
{
    ConsoleView view(context.Window());
    SDL_Event press{};
    press.type = SDL_KEYDOWN;
    press.key.keysym.sym = SDLK_F1;
    // Nothing in this test enables the console, so the key is left for the game.
    EXPECT_FALSE(view.Handle(press));
    EXPECT_FALSE(DebugConsole::Current().IsOpen());
}

} // namespace
