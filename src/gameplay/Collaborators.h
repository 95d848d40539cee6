#pragma once

/// What the runner, its states and the game manager call on the level flow, the level bars, the upgrades, the
/// player's animation and deaths, the enemies and the gates: declared here, as small as those calls need, until each
/// lands in its own place. Each declaration keeps the name and the behaviour that its callers rely on.

#include "core/registry/BaseService.h"
#include "core/save/SaveService.h"
#include "platform/Assets.h"
#include "platform/Scene.h"

#include <vector>

namespace Engine {
class CameraBrain;
class VirtualCamera;
} // namespace Engine

namespace Orvane {

class CharacterBase;
class GameManager;

/// The owner of a character's upgrade stages, told of each change of stage.
class IUpgradable {
public:
    virtual ~IUpgradable() = default;
    virtual void OnUpgrade(int iUpgrade) = 0;
};

/// Every track object the runner touches.
class ITriggerable {
public:
    virtual ~ITriggerable() = default;
    virtual int ImpactValue() const = 0;
    virtual void TriggerEnter(CharacterBase& character) = 0;
    virtual void TriggerExit(CharacterBase& character) = 0;
    virtual void TriggerStay(CharacterBase& character) = 0;
};

/// A character's upgrade stages.
class CharacterUpgrade final : public Engine::Component {};

/// A character's level bar, whose value is the character's level.
class ProgressBarBase : public Engine::Component {
public:
    int currentProgressBarValue() const { return _currentProgressBarValue; }
    void currentProgressBarValue(int value) { _currentProgressBarValue = value; }

    virtual void SetProgressBar(int impactValue, float /*duration*/) { _currentProgressBarValue += impactValue; }

private:
    int _currentProgressBarValue = 0;
};

/// The player's animator parameters.
class PlayerAnimation final : public Engine::Component {
public:
    void ToggleMovementAnim(bool bind) { isRunning = bind; }
    void SetUpgradeType(int upgradeType) { this->upgradeType = upgradeType; }
    void SetTrigger(int animId) { triggers.push_back(animId); }

    int Won = 3;
    bool isRunning = false;
    int upgradeType = 0;
    std::vector<int> triggers;
};

/// The player's deaths and pushes.
class PlayerDeath final : public Engine::Component {
public:
    bool isPlayerOnGround = true;
};

/// An enemy on the track.
class EnemyBase : public Engine::Component {
public:
    virtual void Init(GameManager& gameManager) = 0;
};

/// The gate value tables of a level.
class DegreeOfDifficultForGate final : public Engine::Cloneable<DegreeOfDifficultForGate> {
public:
    std::vector<int> easyList;
    std::vector<int> difficultList;
    bool allListShuffleActive = false;
    bool easyListShuffle = false;
    bool difficultListShuffle = false;
};

/// A group of gates.
class GateSetValue final : public Engine::Component {
public:
    void Init(GameManager& gameManager, int degreeOfDifficultIndex);

    int initCount = 0;
};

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
