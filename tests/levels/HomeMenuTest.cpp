/*
 * Checks when the home menu starts the game, by itself or on a tap, that it does so only once, and
 * that it then makes way for the gameplay menu. MakeHome builds the menu with a background button
 * and, if asked, a fade; the flow object supplies the services and notes the time of each start.
 * The tests then move time on by frames or seconds and compare those notes.
 */
#include "levels/menus/HomeMenu.h"

#include "MenuTest.h"
#include "interface/panels/extensions/FadePanelExtension.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace Testing {
namespace {

using Orvane::MenuSystem::HomeMenu;
using Orvane::PanelSystem::FadePanelExtension;

class Home : public MenuTest {
protected:
    /// The game state service shows it at the end of its first frame.
    HomeMenu& MakeHome(bool autoStart = true, float appearSeconds = 0)
    {
        HomeMenu& home = MakeMenu<HomeMenu>("HomeMenu", [&](GameObject& root, HomeMenu& menu) {
            menu.autoStartGame = autoStart;
            GameObject& background = root.CreateChild("Background");
            background.AddComponent<Ui::Image>();
            menu.backgroundButton = background.AddComponent<Ui::Button>();
            // A positive duration keeps the menu appearing for that long; zero adds no fade at
            // all.
            if (appearSeconds > 0)
                root.AddComponent<FadePanelExtension>().appearDuration = appearSeconds;
        });
        return home;
    }

    void Tap(HomeMenu& home) { home.backgroundButton->Press(); }

    const std::vector<double>& Starts() const { return flow.StartTimes(); }
};

class HomeAtFrameRate : public Home, public ::testing::WithParamInterface<int> {
protected:
    // Set in the constructor, so that the rate is already in place when SetUp runs.
    HomeAtFrameRate() { framesPerSecond = GetParam(); }
};

TEST_P(HomeAtFrameRate, StartsTheGameATenthOfASecondAfterTheEndOfItsFirstFrame)
{
    MakeHome();
    Frames(1);
    const double firstFrameEnd = Time::Now();
    Advance(1);
    ASSERT_EQ(Starts().size(), 1u);
    // The start can only fall on a frame, so it may come up to one frame late: between 0.1 and 0.2
    // seconds at 10 frames per second, but before about 0.117 at 60. The small tolerance allows
    // for rounding.
    EXPECT_GE(Starts()[0], firstFrameEnd + 0.1 - 1e-6);
    EXPECT_LT(Starts()[0], firstFrameEnd + 0.1 + FrameSeconds());
}

/// A home menu that is still appearing when the game starts escapes the hide-all; it hides itself instead.
TEST_P(HomeAtFrameRate, HidesItselfWhenItStartsTheGameWhileStillAppearing)
{
    // The fade of half a second outlasts the wait of a tenth, so the start falls in the middle of
    // it.
    HomeMenu& home = MakeHome(true, 0.5f);
    ASSERT_TRUE(RunUntil([&] { return !Starts().empty(); }, 1));
    EXPECT_FALSE(home.IsVisible());
    EXPECT_FALSE(home.IsAppearing());
    EXPECT_TRUE(home.IsDisappearing());

    Advance(1);
    EXPECT_FALSE(home.IsVisible());
    EXPECT_FALSE(home.GetCanvas()->IsEnabled());
    EXPECT_FALSE(home.GetCanvasGroup()->BlocksRaycasts());
    EXPECT_TRUE(gamePlay->IsVisible());
    EXPECT_EQ(Starts().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, HomeAtFrameRate, ::testing::Values(10, 60));

TEST_F(Home, ATapBeforeTheAutomaticStartStartsTheGameOnce)
{
    HomeMenu& home = MakeHome();
    Frames(2);
    Tap(home);
    EXPECT_EQ(Starts().size(), 1u);
    // Long enough for the automatic start to come due, had the tap left it pending.
    Advance(0.5);
    Tap(home);
    EXPECT_EQ(Starts().size(), 1u);
    // With its listener gone, the button has nothing left to call on a second tap.
    EXPECT_FALSE(home.backgroundButton->OnClick().HasListeners());
}

TEST_F(Home, WithoutTheAutomaticStartOnlyATapStarts)
{
    HomeMenu& home = MakeHome(false);
    Advance(2);
    EXPECT_TRUE(Starts().empty());
    EXPECT_TRUE(home.IsVisible());
    Tap(home);
    EXPECT_EQ(Starts().size(), 1u);
    Advance(0.5);
    EXPECT_FALSE(home.IsVisible());
    EXPECT_TRUE(gamePlay->IsVisible());
}

TEST_F(Home, StartingToHideStopsThePendingStart)
{
    HomeMenu& home = MakeHome();
    Frames(1);
    // The menu is shown by now, but its wait of a tenth of a second is still running.
    home.Disappear();
    Advance(1);
    EXPECT_TRUE(Starts().empty());
}

TEST_F(Home, StaysWhenThereIsNoGameToStart)
{
    flow.RemoveGameService();
    HomeMenu& home = MakeHome();
    // The game service is what normally shows this menu; without it the test has to do so.
    menus->Show<HomeMenu>();
    Advance(0.5);
    // A single message means that the start is tried once and not again on each frame.
    EXPECT_EQ(log.Count("There is no service like : Orvane.GameSystem.GameService"), 1);
    EXPECT_TRUE(home.IsVisible());
}

} // namespace
} // namespace Testing
