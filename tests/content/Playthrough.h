#pragma once

/// Plays a level file on the fixed clock: the level flow's services, a main camera, the level built from the file and
/// the runner from its template. The game starts as the home menu starts it, and fingers steer.

#include "gameplay/GameManager.h"
#include "gameplay/characters/Player.h"
#include "gameplay/levelfiles/LevelFile.h"
#include "levels/game/GameService.h"
#include "levels/level/LevelService.h"
#include "platform/Cameras.h"
#include "platform/Spline.h"
#include "support/EngineTest.h"

namespace Testing {

class Playthrough : public EngineTest {
protected:
    void SetUp() override;

    /// Builds the level, starts the game a tenth of a second later and waits for the runner to take touches.
    void Load(std::string_view levelText);
    /// Runs until the game is won or failed, and says whether it was within the time.
    [[nodiscard]] bool RunToResult(double seconds = 60);

    /// Drags a finger sideways until the runner aims at the offset.
    void SteerTo(float offset);

    Orvane::Player& GetPlayer() const { return *manager->GetPlayer(); }
    Engine::SplineFollower& Follower() const { return GetPlayer().SplineFollower(); }
    Orvane::GameSystem::GameState State() const { return gameService->CurrentGameState(); }
    std::string TrackName() const { return Follower().Track()->GetGameObject().Name(); }

    Orvane::LevelFiles::LevelFile level;
    Engine::Ref<Orvane::GameSystem::GameService> gameService;
    Engine::Ref<Orvane::LevelSystem::LevelService> levelService;
    Engine::Ref<Engine::CameraBrain> brain;
    Engine::Ref<Orvane::GameManager> manager;
    double startedAt = 0;
    double endedAt = 0;
};

} // namespace Testing
