/*
 * Checks the menus that end a game, along with the level label and the retry button. Menus are
 * built under the interface's canvas by MakeMenu, made to appear, and followed as time is
 * advanced. Scene reloads are read from the times that the shared flow records, so a test can tell
 * both when a reload came and that it came once. The win menu's timing runs at two frame rates,
 * because its delay can only end on a frame.
 */
#include "MenuTest.h"
#include "interface/panels/extensions/FadePanelExtension.h"
#include "levels/menus/GameFailMenu.h"
#include "levels/menus/GameWonMenu.h"
#include "levels/menus/LevelIndicatorHandler.h"
#include "levels/menus/RetryButtonHandler.h"
#include "platform/Tween.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Testing {
namespace {

using Orvane::MenuSystem::GameFailMenu;
using Orvane::MenuSystem::GameWonMenu;
using Orvane::PanelSystem::FadePanelExtension;
using Orvane::StandardUiComponents::LevelIndicatorHandler;
using Orvane::StandardUiComponents::RetryButtonHandler;

std::shared_ptr<const Ui::Sprite> MakeSprite(std::string name)
{
    return std::make_shared<Ui::Sprite>(Ui::Sprite{std::move(name), {32, 32}});
}

class Won : public MenuTest, public ::testing::WithParamInterface<int> {
protected:
    // The rate is set in the constructor, which runs before SetUp, so the scene is built and
    // stepped at the tested rate from the start.
    Won() { framesPerSecond = GetParam(); }

    // Above zero, appearSeconds adds a fade that lasts that long; at zero the menu has no
    // extension to wait for.
    GameWonMenu& MakeWon(float appearSeconds = 0)
    {
        return MakeMenu<GameWonMenu>("GameWonMenu", [&](GameObject& root, GameWonMenu& menu) {
            menu.emojis = {MakeSprite("happy")};
            menu.emojiImage = root.CreateChild("Emoji").AddComponent<Ui::Image>();
            auto& confetti = root.CreateChild("Confetti").AddComponent<ParticleSystem>();
            confetti.playOnAwake = false;
            menu.conffeties = {confetti};
            if (appearSeconds > 0)
                root.AddComponent<FadePanelExtension>().appearDuration = appearSeconds;
        });
    }
};

TEST_P(Won, ReloadsTheGameScene175SecondsAfterTheFrameThatFollowsItsAppear)
{
    GameWonMenu& won = MakeWon();
    won.Appear();
    Frames(1);
    // The delay counts from the frame after Appear, so the clock is read once that frame has run.
    const double progressStart = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return !flow.ReloadTimes().empty(); }, 3));
    EXPECT_GE(flow.ReloadTimes()[0], progressStart + 1.75 - 1e-6);
    // The reload belongs to the first frame at or after 1.75 seconds. At 10 frames a second that
    // allows 1.75 up to 1.85, and at 60 up to about 1.767.
    EXPECT_LT(flow.ReloadTimes()[0], progressStart + 1.75 + FrameSeconds());
    Advance(1);
    EXPECT_EQ(flow.ReloadTimes().size(), 1u);
}

TEST_P(Won, ReloadsWhileItsExtensionsStillAnimate)
{
    GameWonMenu& won = MakeWon(3);
    won.Appear();
    const double appearTime = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return !flow.ReloadTimes().empty(); }, 3));
    // Timed from Appear itself, the extra frame is part of the sum: at 10 frames a second 1.75 +
    // 0.1 = 1.85, give or take one frame.
    EXPECT_NEAR(flow.ReloadTimes()[0] - appearTime, 1.75 + FrameSeconds(), FrameSeconds() + 1e-6);
    // About 1.15 of the fade's 3 seconds are left here, so the menu is not yet visible but gets
    // there within the 2 seconds allowed below.
    EXPECT_FALSE(won.IsVisible());
    EXPECT_TRUE(RunUntil([&] { return won.IsVisible(); }, 2));
}

// At 10 frames a second 1.75 seconds falls between two frames (17.5), while at 60 it falls on a
// frame (105).
INSTANTIATE_TEST_SUITE_P(FramesPerSecond, Won, ::testing::Values(10, 60));

using WonLook = MenuTest;

TEST_F(WonLook, PlaysConfettiAndAnEmojiUntilItDisappears)
{
    auto& won = MakeMenu<GameWonMenu>("GameWonMenu", [](GameObject& root, GameWonMenu& menu) {
        menu.emojis = {MakeSprite("happy"), MakeSprite("party")};
        menu.emojiImage = root.CreateChild("Emoji").AddComponent<Ui::Image>();
        auto& confetti = root.CreateChild("Confetti").AddComponent<ParticleSystem>();
        // Kept from playing on its own, so that confetti found playing after Appear was started by
        // the menu.
        confetti.playOnAwake = false;
        menu.conffeties = {confetti};
    });
    Transform& emoji = won.emojiImage->GetTransform();
    won.Appear();
    EXPECT_TRUE(won.conffeties[0]->IsPlaying());
    ASSERT_TRUE(won.emojiImage->GetSprite());
    EXPECT_THAT(won.emojiImage->GetSprite()->name, ::testing::AnyOf("happy", "party"));
    // No frame has run since Appear, so these are the values the animation starts from.
    EXPECT_EQ(emoji.LocalScale(), Vector3(0, 0, 0));
    EXPECT_NEAR(emoji.LocalEulerAngles().z, 15, 1e-3);

    Advance(0.3);
    EXPECT_NEAR(emoji.LocalScale().x, 1, 1e-5);
    Advance(0.2);
    // Half a second in, the emoji is at the top of its bounce, 25 up; at one second it is back at
    // 0 and tilted the other way.
    EXPECT_NEAR(emoji.LocalPosition().y, 25, 1);
    Advance(0.5);
    EXPECT_NEAR(emoji.LocalPosition().y, 0, 1);
    // Euler angles read back from 0 to 360, so a tilt of -15 shows as 345.
    EXPECT_NEAR(emoji.LocalEulerAngles().z, 360 - 15, 1);

    won.Disappear();
    ASSERT_TRUE(RunUntil([&] { return !won.IsDisappearing(); }, 1));
    // Taken once the menu has gone. A tween still running would move the emoji in the next 0.3
    // seconds.
    const Vector3 stopped = emoji.LocalPosition();
    Advance(0.3);
    EXPECT_EQ(emoji.LocalPosition(), stopped);
}

TEST_F(WonLook, DestroyedItLeavesNoTweenOfItsEmoji)
{
    const int before = Tweens::ActiveCount();
    // The emoji is not a child of the menu and outlives it, so its tweens do not end through its
    // own destruction. The menu has to end the three it started.
    GameObject& emojiObject = NewObject("Emoji");
    auto& emoji = emojiObject.AddComponent<Ui::Image>();
    auto& won = MakeMenu<GameWonMenu>("GameWonMenu", [&](GameObject&, GameWonMenu& menu) { menu.emojiImage = emoji; });
    won.Appear();
    Frames(2);
    EXPECT_EQ(Tweens::ActiveCount(), before + 3);
    Destroy(won.GetGameObject());
    Frames(2);
    EXPECT_EQ(Tweens::ActiveCount(), before);
}

class Fail : public MenuTest {
protected:
    GameFailMenu& MakeFail(std::vector<std::shared_ptr<const Ui::Sprite>> emojis, std::vector<std::string> texts)
    {
        return MakeMenu<GameFailMenu>("GameFailMenu", [&](GameObject& root, GameFailMenu& menu) {
            menu.levelText = root.CreateChild("Level").AddComponent<Ui::Text>();
            menu.consolationText = root.CreateChild("Consolation").AddComponent<Ui::Text>();
            menu.emojiImage = root.CreateChild("Emoji").AddComponent<Ui::Image>();
            menu.emojis = std::move(emojis);
            menu.consolationTexts = std::move(texts);
        });
    }
};

TEST_F(Fail, ShowsTheLevelFromOneAndAConsolation)
{
    // The flow counts levels from 0 and the menu shows them from 1, so 2 reads as LEVEL 3.
    flow.SetLevelNumber(2);
    GameFailMenu& fail = MakeFail({MakeSprite("crying")}, {"So close!"});
    // Moved off its place to show that Appear puts the emoji back at zero before it animates.
    fail.emojiImage->GetTransform().SetLocalPosition({4, 4, 0});
    fail.Appear();
    EXPECT_EQ(fail.levelText->GetText(), "LEVEL 3");
    EXPECT_EQ(fail.consolationText->GetText(), "So close!");
    EXPECT_EQ(fail.emojiImage->GetSprite()->name, "crying");
    EXPECT_EQ(fail.emojiImage->GetTransform().LocalPosition(), Vector3(0, 0, 0));
    Advance(1);
    EXPECT_NEAR(fail.emojiImage->GetTransform().LocalPosition().y, 25, 0.5);

    fail.Disappear();
    ASSERT_TRUE(RunUntil([&] { return !fail.IsDisappearing(); }, 1));
    const Vector3 stopped = fail.emojiImage->GetTransform().LocalPosition();
    Advance(0.3);
    EXPECT_EQ(fail.emojiImage->GetTransform().LocalPosition(), stopped);
}

TEST_F(Fail, EmptyListsGiveNoSpriteAndNoText)
{
    GameFailMenu& fail = MakeFail({}, {});
    // With old text in place, an empty result proves that Appear overwrote it and did not just
    // skip an empty list.
    fail.consolationText->SetText("old");
    fail.Appear();
    EXPECT_FALSE(fail.emojiImage->GetSprite());
    EXPECT_EQ(fail.consolationText->GetText(), "");
    EXPECT_EQ(fail.levelText->GetText(), "LEVEL 1");
}

using LevelLabel = MenuTest;

TEST_F(LevelLabel, ShowsTheLevelFromOneOnceForItsLife)
{
    flow.SetLevelNumber(2);
    GameObject& label = NewObject("Label");
    auto& indicator = label.AddComponent<LevelIndicatorHandler>();
    indicator.levelText = label.AddComponent<Ui::Text>();
    Frames(1);
    EXPECT_EQ(indicator.levelText->GetText(), "Level 3");
    // The label has already taken its number, so this change must not reach it.
    flow.SetLevelNumber(3);
    Frames(1);
    EXPECT_EQ(indicator.levelText->GetText(), "Level 3");
}

using RetryButton = MenuTest;

TEST_F(RetryButton, ReloadsOncePerLife)
{
    auto& retry = NewObject("Retry").AddComponent<RetryButtonHandler>();
    // Both clicks come before any time passes, so the second meets a reload that was asked for but
    // has not yet happened.
    retry.OnRetryButtonClick();
    retry.OnRetryButtonClick();
    Advance(1);
    EXPECT_EQ(flow.ReloadTimes().size(), 1u);
    EXPECT_TRUE(retry.IsClicked());
}

} // namespace
} // namespace Testing
