#pragma once

/// What the gameplay calls on the level flow (the game state, the level counter and the cameras): declared here, as
/// small as those calls need, until each lands in its own place. Each declaration keeps the name and
/// the behaviour that its callers rely on.

#include "core/registry/BaseService.h"
#include "core/save/SaveService.h"
#include "platform/Scene.h"

namespace Engine {
class CameraBrain;
class VirtualCamera;
} // namespace Engine

namespace Orvane {

namespace GameSystem {

enum class GameState : int { Ready = 0, Playing = 1, Paused = 2, Won = 3, Failed = 4, Skipped = 5 };

/// The state machine of one game.
class GameService final : public BaseService<GameService> {
public:
    static constexpr int ExecutionOrder = -99;

    GameState CurrentGameState() const { return _state; }
    void SetCurrentGameState(GameState state)
    {
        _state = state;
        OnGameStateChanged.Raise(state);
    }

    void StartGame() { SetCurrentGameState(GameState::Playing); }
    void PauseGame() { SetCurrentGameState(GameState::Paused); }
    void ResumeGame() { SetCurrentGameState(GameState::Playing); }
    void WinGame();
    void FailGame() { SetCurrentGameState(GameState::Failed); }

    Engine::Event<GameState> OnGameStateChanged;

private:
    GameState _state = GameState::Ready;
};

} // namespace GameSystem

namespace LevelSystem {

/// The saved level counter.
class LevelService final : public BaseService<LevelService> {
public:
    static constexpr int ExecutionOrder = -99;

    std::string SaveKeyPrefix() const override { return "Vyra.LevelService"; }
    int CurrentLevelNumber() const;
    void SetCurrentLevelNumber(int number);
};

} // namespace LevelSystem

namespace CameraSystem {

/// The main camera, its brain and the live virtual camera.
class CameraService final : public BaseService<CameraService> {
public:
    static constexpr int ExecutionOrder = -99;

    Engine::Ref<Engine::CameraBrain> MainCameraBrain();
    Engine::Ref<Engine::VirtualCamera> ActiveVirtualCamera() const { return _active; }
    void SetActiveCamera(Engine::Ref<Engine::VirtualCamera> target);

private:
    Engine::Ref<Engine::CameraBrain> _brain;
    Engine::Ref<Engine::VirtualCamera> _active;
};

} // namespace CameraSystem

} // namespace Orvane
