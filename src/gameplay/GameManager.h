#pragma once

/// The controller of one level: it wires the level together when the level is made, with the game's random
/// generator seeded by the level's number so that the level comes out the same each time it is played; it hands
/// control to the player once the game is playing; and it ends the level for the finish line and the columns.

#include "core/registry/BaseService.h"
#include "levels/game/GameState.h"
#include "platform/Scene.h"

#include <memory>
#include <vector>

namespace Engine {
class SplineTrack;
}

namespace Orvane {

namespace GameSystem {
class GameService;
}

class CameraFollower;
class DegreeOfDifficultForGate;
class EnemyBase;
class GateSetValue;
class MotionClampChanger;
class Player;

class GameManager final : public BaseService<GameManager> {
public:
    static constexpr int ExecutionOrder = 0;

    Engine::Ref<Orvane::MotionClampChanger> MotionClampChanger;
    Engine::Ref<Orvane::CameraFollower> CameraFollower;
    Engine::Ref<Engine::SplineTrack> mainWay;
    /// Where the player and the camera rig start on `mainWay`, as a share of its length.
    float startPercentValue = 0.048f;
    Engine::Template<Player> playerPrefab;
    Engine::Ref<Engine::Transform> enemiesParent;
    Engine::Ref<Engine::Transform> gatesParent;
    std::shared_ptr<DegreeOfDifficultForGate> degreeOfDifficultForGate;
    Engine::Ref<GameSystem::GameService> gameService;

    Engine::Ref<Player> GetPlayer() const { return _player; }
    void SetPlayer(Engine::Ref<Player> player) { _player = player; }
    const std::vector<Engine::Ref<EnemyBase>>& AllEnemies() const { return _allEnemies; }
    const std::vector<Engine::Ref<GateSetValue>>& AllGates() const { return _allGates; }
    const std::shared_ptr<DegreeOfDifficultForGate>& CurrentDegreeOfDifficultForGate() const
    {
        return _currentDegreeOfDifficultForGate;
    }
    void SetCurrentDegreeOfDifficultForGate(std::shared_ptr<DegreeOfDifficultForGate> degree)
    {
        _currentDegreeOfDifficultForGate = std::move(degree);
    }

    /// Stops the runner, and half a second later wins or fails the game. Only the first result of a level counts.
    void FinishGameAsync(bool isFail);
    void FinishGame(bool isFail) { FinishGameAsync(isFail); }

    /// Takes the place of the service's registration, which waits for the first lookup.
    void Awake() override;
    void OnDisable() override;

private:
    void Init();
    void PlayerInit();
    void EnemiesInit();
    void GatesInit();
    void OnGameStateChanged(GameSystem::GameState state);
    Engine::Task StartGameAsync();
    Engine::Task RunFinish(bool isFail);

    Engine::Ref<Player> _player;
    std::vector<Engine::Ref<EnemyBase>> _allEnemies;
    std::vector<Engine::Ref<GateSetValue>> _allGates;
    std::shared_ptr<DegreeOfDifficultForGate> _currentDegreeOfDifficultForGate;
    bool _isFinishing = false;
};

} // namespace Orvane
