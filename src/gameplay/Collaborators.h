#pragma once

/// What the gameplay calls on the level flow, the level bars, the upgrades, the finish platform and the gates:
/// declared here, as small as those calls need, until each lands in its own place. Each declaration keeps the name and
/// the behaviour that its callers rely on.

#include "core/registry/BaseService.h"
#include "core/save/SaveService.h"
#include "platform/Assets.h"
#include "platform/Scene.h"
#include "platform/math/Scalar.h"
#include "platform/tween/Ease.h"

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
class CharacterUpgrade final : public Engine::Component {
public:
    void Init(IUpgradable& upgradable) { _upgradable = &upgradable; }
    void CheckUpgrade(int /*currentValue*/, float /*blendDuration*/, float /*scaleDuration*/, Engine::Ease /*ease*/) {}
    void SetUpgrade(int iUpgrade, float /*duration*/)
    {
        _iCurrentUpgrade = iUpgrade;
        if (_upgradable)
            _upgradable->OnUpgrade(iUpgrade);
    }
    void ResetWingBlends() {}

    int CurrentUpgrade() const { return _iCurrentUpgrade; }

private:
    Engine::Ref<IUpgradable> _upgradable;
    int _iCurrentUpgrade = -1;
};

/// A character's level bar, whose value is the character's level.
class ProgressBarBase : public Engine::Component {
public:
    int maxProgressBarValue = 9999;

    int currentProgressBarValue() const { return _currentProgressBarValue; }
    void currentProgressBarValue(int value) { _currentProgressBarValue = Engine::Clamp(value, 0, maxProgressBarValue); }

    virtual void Init(CharacterUpgrade& /*characterUpgrade*/, int level) { currentProgressBarValue(level); }
    virtual void SetProgressBar(int impactValue, float /*duration*/)
    {
        currentProgressBarValue(Engine::SaturatingAdd(_currentProgressBarValue, impactValue));
    }
    virtual void SetProgressBarScale(float scale) { _scale = scale; }
    virtual void ResetProgressBar() { SetProgressBar(1 - _currentProgressBarValue, 0.25f); }

    float Scale() const { return _scale; }

private:
    int _currentProgressBarValue = 0;
    float _scale = 1;
};

/// The player's bar.
class PlayerProgressBar final : public ProgressBarBase {};

/// An enemy's bar: it shows the enemy's health and never changes.
class EnemyProgressBar final : public ProgressBarBase {
public:
    void SetProgressBar(int /*impactValue*/, float /*duration*/) override {}
    void ResetProgressBar() override {}
};

/// The finish platform: the end of the boss's flight and the camera that follows it.
class FinishPlatform final : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> endPoint;
    Engine::Ref<Engine::VirtualCamera> bossFollowCam;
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
