/*
 * Follows the header bubble and the fade of a level's own canvas from loading to the end of the
 * game. Play() builds everything from the fixture's fields: the level and its prefab, the tutorial
 * service on an object of its own, then the game and level services, whose start loads the level
 * and with it the canvas handler. A test therefore changes the fields before Play(), and
 * afterwards moves time on and drives the game or its mini-games.
 */
#include "LevelsTest.h"
#include "interface/TutorialFixture.h"
#include "interface/tutorials/HeaderTextTutorial.h"
#include "interface/tutorials/HeaderTextTutorialPosition.h"
#include "levels/canvas/LevelCanvasHandler.h"
#include "levels/game/GameService.h"
#include "levels/handlers/DefaultMiniGameHandler.h"
#include "levels/handlers/PrefabLevelHandler.h"
#include "levels/level/LevelService.h"
#include "levels/level/PrefabLevel.h"
#include "platform/Time.h"
#include "platform/Tween.h"

namespace Testing {
namespace {

using namespace Orvane;
using namespace Orvane::LevelSystem;
using GameSystem::GameState;
using TutorialSystem::HeaderTextTutorial;
using TutorialSystem::HeaderTextTutorialPosition;

/// A level with the mini-games "A" and "B" and a canvas of its own with a marker at (0, 300); the bubbles go under the
/// tutorial service's canvas.
class LevelCanvas : public LevelsTest {
protected:
    void Play()
    {
        auto level = std::make_shared<PrefabLevel>();
        level->id = "L";
        level->headerText = levelHeader;
        for (const auto& [id, header] : miniGames) {
            auto miniGame = std::make_shared<DefaultMiniGame>();
            miniGame->miniGameID = id;
            miniGame->headerText = header;
            level->miniGames.push_back(miniGame);
        }
        level->prefab = Template<>("L", [this](GameObject& root) -> GameObject& {
            root.AddComponent<PrefabLevelHandler>();
            // Each mini-game exists twice, as data in the level and as a handler in the prefab.
            // Both take their id from the same list entry, so the two sides agree.
            for (const auto& [id, header] : miniGames)
                root.CreateChild(id).AddComponent<DefaultMiniGameHandler>().miniGameID = id;
            GameObject& canvas = root.CreateChild("Level Canvas");
            canvas.AddComponent<Ui::Canvas>();
            canvas.AddComponent<Ui::CanvasGroup>();
            canvas.AddComponent<LevelCanvasHandler>();
            if (hasMarker)
                canvas.CreateChild("Header", {0, 300, 0}).AddComponent<HeaderTextTutorialPosition>();
            return root;
        });
        auto setup = std::make_shared<LevelSetup>();
        setup->poolSet = std::make_shared<LevelSet>();
        setup->poolSet->AddLevel(level);
        // The default text names a level "A" that this pool lacks; without it the only level, "L",
        // is played.
        levelOrder.clear();

        // Built before the level services, so that the tutorial service is already there when the
        // level loads.
        GameObject& interface = NewObject("Interface");
        interface.AddComponent<Ui::Canvas>();
        interface.AddComponent<PanelSystem::PanelService>();
        tutorials = interface.AddComponent<TutorialSystem::TutorialService>();
        if (hasTemplate)
            tutorials->handTutorialPrefabs = {PlainTutorial<HeaderTextTutorial>()};
        Build([&](GameObject& root) -> GameObject& {
            game = root.AddComponent<GameSystem::GameService>();
            root.AddComponent<LevelService>().levelSetup = setup;
            return root;
        });
        // The handler comes out of the level's prefab, so it can only be looked up once the build
        // has loaded the level.
        canvas = FindComponent<LevelCanvasHandler>();
    }

    /// The live header bubbles, in order of creation.
    std::vector<Ref<HeaderTextTutorial>> Bubbles() const
    {
        std::vector<Ref<HeaderTextTutorial>> bubbles;
        for (const auto& tutorial : tutorials->HandTutorials()) {
            // A tutorial of another kind gives an empty reference here and is left out.
            if (const auto bubble = tutorial.As<HeaderTextTutorial>())
                bubbles.push_back(bubble);
        }
        return bubbles;
    }

    // Gives an empty reference for an unknown id. The tests use the result unchecked, so the id
    // must belong to a mini-game whose handler is alive.
    static Ref<DefaultMiniGameHandler> Handler(std::string_view id)
    {
        for (const auto& handler : FindComponents<DefaultMiniGameHandler>()) {
            if (handler->MiniGameID() == id)
                return handler;
        }
        return {};
    }

    std::string levelHeader = "Reach the finish!";
    std::vector<std::pair<std::string, std::string>> miniGames{{"A", "Jump!"}, {"B", ""}};
    bool hasMarker = true;
    bool hasTemplate = true;
    Ref<GameSystem::GameService> game;
    Ref<TutorialSystem::TutorialService> tutorials;
    Ref<LevelCanvasHandler> canvas;
};

TEST_F(LevelCanvas, ShowsTheLevelsHeaderATenthOfASecondAfterSetUpWhateverTheTimeScale)
{
    // Scaled time stands still at zero, so the bubble can only appear if its delay runs on
    // unscaled time.
    Time::SetScale(0);
    Play();
    ASSERT_TRUE(canvas);
    // This stops one frame short of the delay, five frames at 60 per second. The next two frames
    // reach 7/60, about 0.117 seconds, which leaves room for rounding.
    Advance(0.1 - 1.0 / 60);
    EXPECT_TRUE(Bubbles().empty());
    Advance(2.0 / 60);
    ASSERT_EQ(Bubbles().size(), 1u);
    const Ref<HeaderTextTutorial> bubble = Bubbles().front();
    EXPECT_EQ(bubble, canvas->HeaderTextTutorial());
    EXPECT_EQ(bubble->GetText(), "Reach the finish!");
    EXPECT_EQ(bubble->GetRectTransform()->AnchoredPosition(), Vector2(0, 300));
    EXPECT_EQ(game->CurrentGameState(), GameState::Ready);
    Time::SetScale(1);
}

TEST_F(LevelCanvas, SwapsTheHeaderForAMiniGamesAndRemovesItAtTheEnd)
{
    Play();
    Advance(0.2);
    const Ref<HeaderTextTutorial> level = canvas->HeaderTextTutorial();
    game->StartGame();
    Advance(0.3);
    // The reference turns empty because the old bubble was destroyed; the mini-game's text comes
    // in a new one instead of replacing the text of the old.
    EXPECT_FALSE(level);
    ASSERT_EQ(Bubbles().size(), 1u);
    EXPECT_EQ(Bubbles().front()->GetText(), "Jump!");

    // A mini-game without a header only removes the bubble.
    Handler("A")->CompleteMiniGame(false);
    Advance(0.3);
    EXPECT_TRUE(Bubbles().empty());
    Handler("B")->CompleteMiniGame(false);
    // "B" was the last open mini-game, so completing it wins the game without a call to WinGame.
    EXPECT_EQ(game->CurrentGameState(), GameState::Won);
}

TEST_F(LevelCanvas, RemovesTheHeaderWhenTheLevelCompletes)
{
    // The only mini-game has no text, so nothing takes the place of the level's header once play
    // begins.
    miniGames = {{"A", ""}};
    Play();
    Advance(0.2);
    game->StartGame();
    Advance(0.3);
    EXPECT_TRUE(Bubbles().empty());
    // No animation may outlive the bubble it was moving.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(LevelCanvas, FadesOutOnAWinAndOnlyThenSwitchesOff)
{
    Play();
    const Ui::Canvas& drawn = *canvas->GetComponent<Ui::Canvas>();
    const Ui::CanvasGroup& group = *canvas->GetComponent<Ui::CanvasGroup>();
    game->StartGame();
    // Resuming enters Playing a second time, which must leave the canvas fully visible.
    game->PauseGame();
    game->ResumeGame();
    Advance(0.3);
    EXPECT_EQ(group.Alpha(), 1);

    game->WinGame();
    Advance(0.2);
    // After 0.2 seconds the fade is still running and everything is switched on; at 0.3 it has
    // reached zero and everything is off. Switching off any earlier would cut the fade short on
    // screen.
    EXPECT_GT(group.Alpha(), 0);
    EXPECT_TRUE(drawn.IsEnabled() && group.BlocksRaycasts() && group.Interactable());
    Advance(0.1);
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_FALSE(drawn.IsEnabled() || group.BlocksRaycasts() || group.Interactable());

    // A fade in cancels the fade out that runs.
    canvas->Appear();
    Advance(0.1);
    // The canvas is switched on as the fade in begins, not when it ends, or the fade could not be
    // seen.
    EXPECT_TRUE(drawn.IsEnabled());
    game->FailGame();
    Advance(0.1);
    // This interrupts the fade out 0.1 seconds in. Were that fade left alive, its end would switch
    // the canvas off again and the checks below would fail.
    canvas->Appear();
    Advance(0.3);
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_TRUE(drawn.IsEnabled());
}

TEST_F(LevelCanvas, ShowsNothingOnceItIsGone)
{
    Play();
    // The canvas goes before its delay of a tenth of a second is up, so the pending header must be
    // dropped with it.
    Destroy(canvas->GetGameObject());
    Advance(0.3);
    EXPECT_TRUE(Bubbles().empty());
}

TEST_F(LevelCanvas, ShowsNoBubbleWithoutAMarker)
{
    hasMarker = false;
    Play();
    Advance(0.3);
    EXPECT_TRUE(Bubbles().empty());
    EXPECT_TRUE(log.Has("has no place for its header text"));
}

TEST_F(LevelCanvas, ShowsNoBubbleWithoutATemplate)
{
    hasTemplate = false;
    Play();
    Advance(0.3);
    EXPECT_TRUE(Bubbles().empty());
    // The missing template is reported once, as an error, and no bubble is made.
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(LevelCanvas, ShowsNothingForAnEmptyHeader)
{
    levelHeader.clear();
    Play();
    Advance(0.3);
    EXPECT_TRUE(Bubbles().empty());
    EXPECT_FALSE(log.Has("has no place"));
}

} // namespace
} // namespace Testing
