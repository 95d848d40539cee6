/*
 * Starts the game with its real content, draws it off screen and checks two pixels: the settings
 * button's face, then the card of the popup that a tap on it opens. Screen and window are both 540
 * by 960, so touch positions and picture positions agree.
 */
#include "content/Content.h"
#include "host/GlContext.h"
#include "host/render/GlRenderer.h"
#include "levels/game/GameService.h"
#include "platform/Input.h"
#include "support/EngineTest.h"

#include <cstdlib>
#include <filesystem>

namespace Testing {
namespace {

using namespace Orvane;
using namespace ::Host;

/// The whole game, drawn off screen.
class GameLook : public EngineTest {
protected:
    GameLook() { settings.device.screenSize = {540, 960}; }

    void Configure(Runtime& runtime) override { Orvane::Content::Register(runtime); }

    // Members are built in the order declared and destroyed in reverse, so the context must stay
    // above the renderer that needs it.
    const GlContext context{{.title = "Tests", .size = {540, 960}, .isVisible = false}};
    GlRenderer renderer;
};

TEST_F(GameLook, TheSettingsButtonOpensItsPopupOverTheGame)
{
    ASSERT_TRUE(RunUntil([] {
        return Vyra::HasService<GameSystem::GameService>() &&
               Vyra::GetService<GameSystem::GameService>()->CurrentGameState() == GameSystem::GameState::Playing;
    }));
    Advance(1);
    renderer.Render();
    Image image = renderer.ReadPixels();
    if (const char* folder = std::getenv("VYRA_SCREENSHOTS"))
        SavePng(image, (std::filesystem::path(folder) / "game.png").string());
    const Color32 button = image.AtScreen(32, 906);
    EXPECT_GT(button.b, button.r + 80) << "the settings button's blue face";

    // Press and release fall in separate frames, so the game sees the finger down before it lifts.
    Input::PressFinger(0, {62, 898});
    Frames();
    Input::ReleaseFinger(0, {62, 898});
    Advance(0.5);
    renderer.Render();
    image = renderer.ReadPixels();
    if (const char* folder = std::getenv("VYRA_SCREENSHOTS"))
        SavePng(image, (std::filesystem::path(folder) / "game-settings.png").string());
    const Color32 card = image.AtScreen(270, 640);
    // The smallest channel being above 240 means the other two are as well, so the pixel is close
    // to white.
    EXPECT_GT(std::min({card.r, card.g, card.b}), 240) << "the popup's card";
}

} // namespace
} // namespace Testing
