#pragma once

/// A small level built in code for the runner's tests: the level flow's services, a main camera with its brain, the
/// tracks, the camera rig with its four cameras, the clamp changer, the game manager and a player template that runs at
/// 10 units a second with limits of -3 and 3.

#include "gameplay/GameManager.h"
#include "gameplay/cameras/CameraFollower.h"
#include "gameplay/characters/CharacterSettings.h"
#include "gameplay/characters/Player.h"
#include "gameplay/track/MotionClampChanger.h"
#include "levels/game/GameService.h"
#include "levels/level/LevelService.h"
#include "platform/Animation.h"
#include "platform/Cameras.h"
#include "platform/Spline.h"
#include "support/EngineTest.h"

namespace Testing {

class RunnerLevel : public EngineTest {
protected:
    void SetUp() override;

    /// Adds to the player's template what a test needs of its body; by default an animator of `BodyController`.
    virtual void DressPlayer(Engine::GameObject& root, Orvane::Player& player);

    /// The runner body's parameters, with one still state.
    static std::shared_ptr<Engine::AnimatorController> BodyController();

    /// A track through points on the ground, given as x and z.
    Engine::SplineTrack& AddTrack(std::string name, std::vector<Engine::Vector2> points);

    /// Builds the rig, the clamp changer and the game manager, which makes the player. `adjust` sees the game manager
    /// before it wakes.
    Orvane::GameManager& BuildLevel(const std::function<void(Orvane::GameManager&)>& adjust = {});

    void StartGame();
    /// A finger drag across the given share of the screen's width, over the given frames.
    void Drag(float widthShare, int frames = 10);

    Orvane::Player& GetPlayer() const { return *manager->GetPlayer(); }
    Engine::SplineFollower& Follower() const { return GetPlayer().SplineFollower(); }
    double Distance() const;
    Orvane::GameSystem::GameState State() const { return gameService->CurrentGameState(); }

    std::shared_ptr<Orvane::CharacterSettings> characterSettings;
    std::vector<std::shared_ptr<Orvane::CharacterStateBase>> states;
    Engine::Ref<Orvane::GameSystem::GameService> gameService;
    Engine::Ref<Orvane::LevelSystem::LevelService> levelService;
    Engine::Ref<Engine::CameraBrain> brain;
    Engine::Ref<Engine::SplineTrack> mainTrack;
    Engine::Ref<Orvane::GameManager> manager;
    Engine::Ref<Orvane::CameraFollower> rig;
};

} // namespace Testing
