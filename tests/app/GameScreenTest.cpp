#include "ScreenTest.h"
#include "content/Content.h"
#include "interface/panels/LoadingPanel.h"
#include "interface/tutorials/HeaderTextTutorial.h"
#include "interface/vyraflow/VyraFlowPiece.h"
#include "levels/currency/CurrencyPanelHandler.h"
#include "levels/game/GameService.h"
#include "platform/Input.h"
#include "platform/Ui.h"

#include <algorithm>

namespace Testing {
namespace {

using namespace Orvane;

/// The game as the player opens it, drawn off screen.
class GameScreen : public ScreenTest {
protected:
    void Configure(Runtime& runtime) override { Content::Register(runtime); }

    static Ref<CurrencySystem::CurrencyPanelHandler> CurrencyPanel()
    {
        return FindComponent<CurrencySystem::CurrencyPanelHandler>();
    }

    /// Until the first level's header is up and the loading screen has gone.
    [[nodiscard]] bool RunUntilHeader()
    {
        return RunUntil(
            [] {
                const auto header = FindComponent<TutorialSystem::HeaderTextTutorial>();
                const auto loading = FindComponent<PanelSystem::LoadingPanel>();
                return header && header->IsVisible() && !(loading && loading->GetCanvas()->IsEnabled());
            },
            30);
    }

    /// The screen rectangle of an element of an overlay canvas, whose world is the screen.
    /// The share of the image's pixels that are close to white.
    static double WhiteShare(const Host::Image& image)
    {
        std::size_t white = 0;
        for (std::size_t at = 0; at + 3 < image.rgba.size(); at += 4) {
            if (image.rgba[at] > 235 && image.rgba[at + 1] > 235 && image.rgba[at + 2] > 235)
                ++white;
        }
        return double(white) / double(image.rgba.size() / 4);
    }

    static Rect ScreenRect(const Ui::RectTransform& rect)
    {
        const auto corners = rect.WorldCorners();
        return Rect::FromCorners(Vector2(corners[0]), Vector2(corners[2]));
    }
};

TEST_F(GameScreen, PlacesTheLevelsHeaderClearOfTheRoadAheadOfTheRunner)
{
    ASSERT_TRUE(RunUntilHeader());
    const Host::Image image = Draw();
    Keep(image, "game-level-header");

    const auto header = FindComponent<TutorialSystem::HeaderTextTutorial>();
    EXPECT_EQ(header->GetText(), "Swipe to steer");
    const Rect bubble = ScreenRect(header->textArea->GetRectTransform());
    EXPECT_GT(bubble.width, 150);

    // The road is 8 wide; the runner starts at 10 along it, and what lies 30 ahead of it must stay in sight.
    const Camera& camera = *Camera::Main();
    for (float z = 10; z <= 40; z += 2) {
        for (float x = -4; x <= 4; x += 1) {
            const Vector3 point = camera.WorldToScreenPoint({x, 0, z});
            EXPECT_FALSE(bubble.Contains(Vector2(point))) << "the road at " << x << ", " << z;
        }
    }
}

TEST_F(GameScreen, RevealsTheFirstLevelWithoutAFlashOfWhite)
{
    const auto loadingIsUp = [] {
        const auto loading = FindComponent<PanelSystem::LoadingPanel>();
        return loading && loading->GetCanvas()->IsEnabled();
    };
    ASSERT_TRUE(RunUntil(loadingIsUp, 5));
    // Drawn through the loading screen's way out, until it has gone.
    double whitest = 0;
    int frames = 0;
    while (loadingIsUp() && frames++ < 100) {
        Advance(0.05);
        whitest = std::max(whitest, WhiteShare(Draw()));
    }
    EXPECT_FALSE(loadingIsUp());
    EXPECT_LT(whitest, 0.25);
}

TEST_F(GameScreen, TakesTheLevelsHeaderDownOnceTheLevelIsWon)
{
    ASSERT_TRUE(RunUntilHeader());
    const auto header = FindComponent<TutorialSystem::HeaderTextTutorial>();
    // The first level cannot be lost: with no touch, the runner reaches the finish.
    ASSERT_TRUE(RunUntil(
        [] {
            const auto game = Vyra::GetService<GameSystem::GameService>();
            return game && game->CurrentGameState() == GameSystem::GameState::Won;
        },
        60));
    Advance(1);
    EXPECT_FALSE(header && header->IsVisible());
}

TEST_F(GameScreen, ShowsTheCurrencyPanelAndThePiecesOfAFlight)
{
    ASSERT_TRUE(RunUntilHeader());
    ASSERT_TRUE(RunUntil([] { return CurrencyPanel() && CurrencyPanel()->IsVisible(); }, 10));
    Input::PressKey(Key::A);
    Frames(1);
    Input::ReleaseKey(Key::A);
    Advance(0.45);
    const Host::Image image = Draw();
    Keep(image, "game-currency-flight");
    EXPECT_GT(FindComponents<VyraFlow::VyraFlowPiece>().size(), 10u);

    // The coin and its background are drawn at the top right.
    const Rect background = ScreenRect(*CurrencyPanel()->backgroundRect);
    EXPECT_GT(background.x, 270);
    EXPECT_GT(background.y, 800);
    const Color32 coin = image.AtScreen(int(CurrencyPanel()->currencyIcon->GetTransform().Position().x),
                                        int(CurrencyPanel()->currencyIcon->GetTransform().Position().y));
    EXPECT_GT(coin.r, 200);
    EXPECT_GT(coin.g, 120);
    EXPECT_LT(coin.b, 120);
}

} // namespace
} // namespace Testing
