/*
 * Checks that the mini-games a level lists run one after another and that their results decide the
 * state of the game. Play builds a prefab level with its handlers, gives it to a level service
 * through a level setup and starts the scene. The tests then start the game, complete handlers by
 * hand and read the game's state and the log. Handlers are looked up by id in the running level,
 * since the prefab itself is only the template.
 */
#include "LevelsTest.h"
#include "levels/game/GameService.h"
#include "levels/handlers/DefaultMiniGameHandler.h"
#include "levels/handlers/PrefabLevelHandler.h"
#include "levels/handlers/SceneLevelHandler.h"
#include "levels/level/LevelService.h"
#include "levels/level/PrefabLevel.h"

namespace Testing {
namespace {

using namespace Orvane;
using namespace Orvane::LevelSystem;
using GameSystem::GameState;

/// A level template whose handlers, in hierarchy order, play "B", "A" and "X"; the level lists what a test says.
class MiniGames : public LevelsTest {
protected:
    // The ids may repeat or have no handler. The prefab's children keep the order B, A, X, so play
    // that followed the hierarchy would begin with B, and X stands for a handler that no list
    // names.
    void Play(std::vector<std::string> listed)
    {
        auto level = std::make_shared<PrefabLevel>();
        level->id = "M";
        for (const std::string& id : listed) {
            auto miniGame = std::make_shared<DefaultMiniGame>();
            miniGame->miniGameID = id;
            miniGame->isActiveOnInit = false;
            level->miniGames.push_back(miniGame);
        }
        level->prefab = Template<>("M", [](GameObject& root) -> GameObject& {
            root.AddComponent<PrefabLevelHandler>();
            for (const char* id : {"B", "A", "X"})
                root.CreateChild(id).AddComponent<DefaultMiniGameHandler>().miniGameID = id;
            return root;
        });
        auto setup = std::make_shared<LevelSetup>();
        setup->poolSet = std::make_shared<LevelSet>();
        setup->poolSet->AddLevel(level);
        levelOrder.clear();
        // Start-up messages are counted by the tests, so the log has to be empty before Build and
        // not after it.
        log.Clear();
        Build([&](GameObject& root) -> GameObject& {
            game = root.AddComponent<GameSystem::GameService>();
            root.AddComponent<LevelService>().levelSetup = setup;
            return root;
        });
    }

    static Ref<DefaultMiniGameHandler> Handler(std::string_view id)
    {
        for (const auto& handler : FindComponents<DefaultMiniGameHandler>()) {
            if (handler->MiniGameID() == id)
                return handler;
        }
        // A handler that the search does not return is reached through the current level's
        // hierarchy, where each child is named after its id. This needs a current level and a
        // child of that name.
        auto& level = *Vyra::GetService<LevelService>()->CurrentLevelHandler();
        return level.GetGameObject().FindDescendant(id)->GetComponent<DefaultMiniGameHandler>();
    }

    Ref<GameSystem::GameService> game;
};

TEST_F(MiniGames, PlayInTheLevelsOrderAndWinTheGameAfterTheLast)
{
    Play({"A", "B"});
    EXPECT_TRUE(Handler("A")->IsActive());
    EXPECT_FALSE(Handler("B")->IsActive());
    EXPECT_FALSE(Handler("X")->IsActive());

    game->StartGame();
    EXPECT_TRUE(Handler("A")->IsStarted() && Handler("A")->IsPlaying());
    EXPECT_FALSE(Handler("B")->IsStarted());

    // The argument says whether the mini-game failed. False moves play from A to B, and the game
    // stays in Playing until the last one is done.
    Handler("A")->CompleteMiniGame(false);
    EXPECT_TRUE(Handler("B")->IsStarted() && Handler("B")->IsActive());
    EXPECT_FALSE(Handler("A")->IsActive() || Handler("A")->IsPlaying());
    EXPECT_EQ(game->CurrentGameState(), GameState::Playing);

    Handler("B")->CompleteMiniGame(false);
    EXPECT_EQ(game->CurrentGameState(), GameState::Won);
    EXPECT_TRUE(log.Has("Orvane.LevelSystem.PrefabLevelHandler LevelCompleted(isFail): M - isFail: False"));
}

TEST_F(MiniGames, FailTheGameAtOnceWhenOneFails)
{
    Play({"A", "B"});
    game->StartGame();
    Handler("A")->CompleteMiniGame(true);
    EXPECT_EQ(game->CurrentGameState(), GameState::Failed);
    EXPECT_FALSE(Handler("B")->IsStarted());
}

TEST_F(MiniGames, CompleteAfterTheLastThatHasAHandlerWhenTheLevelListsOthers)
{
    // Z has no handler and the second A is a repeat, which leaves one entry to play. Completing A
    // once must therefore win, without waiting for the other two.
    Play({"A", "Z", "A"});
    EXPECT_EQ(log.Count("The level M lists the mini-game \"Z\" with no handler"), 1);
    EXPECT_EQ(log.Count("The level M lists the mini-game \"A\" twice"), 1);
    game->StartGame();
    Handler("A")->CompleteMiniGame(false);
    EXPECT_EQ(game->CurrentGameState(), GameState::Won);
}

TEST_F(MiniGames, AreNotPlayedByAHandlerOfAnotherKindOfLevel)
{
    Play({"A"});
    // M is a prefab level, so a scene level's handler added beside it must log an error and stay
    // without a level.
    auto& handler = NewObject().AddComponent<SceneLevelHandler>();
    EXPECT_THAT(log.TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("SceneLevelHandler cannot play")));
    EXPECT_FALSE(handler.GetLevel());
}

} // namespace
} // namespace Testing
