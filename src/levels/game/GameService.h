#pragma once

/// The state machine of one game, that is one attempt at one level: it shows the menu of each state, reports starts and
/// results for analytics, and advances the level counter on a win or a skip. It lives in the game scene, so each
/// reload of that scene starts a new game in `Ready`.

#include "core/registry/BaseService.h"
#include "levels/game/GameState.h"
#include "platform/Tasks.h"
#include "platform/object/Event.h"

namespace Orvane::GameSystem {

class GameService final : public BaseService<GameService> {
public:
    static constexpr int ExecutionOrder = -99;

    std::string SaveKeyPrefix() const override { return "Vyra.GameService."; }

    GameState CurrentGameState() const { return _currentGameState; }
    /// Raises `OnGameStateChanged` on every write, also with the state it already has.
    void SetCurrentGameState(GameState state);

    bool IsGamePlaying() const { return _currentGameState == GameState::Playing; }
    bool IsGamePaused() const { return _currentGameState == GameState::Paused; }
    bool IsGameWon() const { return _currentGameState == GameState::Won; }
    bool IsGameFailed() const { return _currentGameState == GameState::Failed; }
    bool IsGameSkipped() const { return _currentGameState == GameState::Skipped; }

    /// Enters `Ready` at once and shows the home menu at the end of the frame.
    void Initialize() override;

    // None of these looks at the current state: every call reports, counts, changes the state and shows the menu.
    void StartGame();
    void PauseGame();
    void ResumeGame();
    void WinGame();
    void FailGame();
    void SkipGame();

    Engine::Event<GameState> OnGameStateChanged;

private:
    Engine::Task InitGame();

    GameState _currentGameState = GameState::Ready;
};

} // namespace Orvane::GameSystem
