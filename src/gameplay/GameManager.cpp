#include "gameplay/GameManager.h"

#include "core/extensions/IEnumerableExtensions.h"
#include "gameplay/cameras/CameraFollower.h"
#include "gameplay/characters/Player.h"
#include "gameplay/enemies/EnemyBase.h"
#include "gameplay/gates/DegreeOfDifficultForGate.h"
#include "gameplay/gates/GateSetValue.h"
#include "gameplay/states/CharacterStateBase.h"
#include "gameplay/track/MotionClampChanger.h"
#include "levels/cameras/CameraService.h"
#include "levels/game/GameService.h"
#include "levels/level/LevelService.h"
#include "platform/Cameras.h"
#include "platform/Random.h"

#include <numeric>

namespace Orvane {

using namespace Engine;
using GameSystem::GameService;
using GameSystem::GameState;

namespace {

/// Every level seeds the game's generator with its number plus this.
constexpr int SeedBase = 1969;
constexpr double FinishStopSeconds = 0.5;

} // namespace

void GameManager::Awake()
{
    Init();
}

void GameManager::Init()
{
    const Ref<LevelSystem::LevelService> levels = Vyra::GetService<LevelSystem::LevelService>();
    const int levelNumber = levels ? levels->CurrentLevelNumber() : 0;
    // Every seeded choice of the level comes out the same each time; the rest of the game's randomness is untouched.
    const ScopedSeed seed(std::int64_t(levelNumber) + SeedBase);

    gameService = Vyra::GetService<GameService>();
    PlayerInit();
    if (MotionClampChanger)
        MotionClampChanger->Init(*this);
    if (CameraFollower)
        CameraFollower->Init(*this);
    EnemiesInit();
    GatesInit();
    if (gameService)
        gameService->OnGameStateChanged.Subscribe(*this, &GameManager::OnGameStateChanged);
}

void GameManager::PlayerInit()
{
    // The player is a root of the game scene, where the gate dividers look for it.
    if (!_player)
        _player = playerPrefab.Instantiate(GetScene());
    _player->Init(*this);
    _player->SetPercent(startPercentValue);
    if (CameraFollower)
        CameraFollower->SetPercent(startPercentValue);
}

void GameManager::EnemiesInit()
{
    if (!enemiesParent)
        return;
    _allEnemies = enemiesParent->GetComponentsInChildren<EnemyBase>(Inactive::Include);
    for (const Ref<EnemyBase>& enemy : _allEnemies)
        enemy->Init(*this);
}

void GameManager::GatesInit()
{
    if (!gatesParent)
        return;
    _allGates = gatesParent->GetComponentsInChildren<GateSetValue>(Inactive::Include);
    _currentDegreeOfDifficultForGate =
        degreeOfDifficultForGate ? Clone(*degreeOfDifficultForGate) : std::make_shared<DegreeOfDifficultForGate>();
    DegreeOfDifficultForGate& degree = *_currentDegreeOfDifficultForGate;

    const auto initAll = [&] {
        for (std::size_t i = 0; i < _allGates.size(); ++i)
            _allGates[i]->Init(*this, int(i));
    };
    if (degree.easyListShuffle) {
        IEnumerableExtensions::Shuffle(degree.evaluations.easyList);
        initAll();
    }
    if (degree.difficultListShuffle)
        IEnumerableExtensions::Shuffle(degree.evaluations.difficultList);
    if (!degree.allListShuffleActive) {
        initAll();
        return;
    }
    std::vector<int> order(_allGates.size());
    std::iota(order.begin(), order.end(), 0);
    IEnumerableExtensions::Shuffle(order);
    for (const int index : order)
        _allGates[std::size_t(index)]->Init(*this, index);
}

void GameManager::OnGameStateChanged(GameState state)
{
    if (state == GameState::Playing)
        StartTask(*this, StartGameAsync());
}

Task GameManager::StartGameAsync()
{
    co_await NextFrame();
    // Control starts once the blend to the start camera has ended. A camera that the brain has not taken up yet is
    // a blend still to come.
    co_await While([] {
        const Ref<CameraSystem::CameraService> cameras = Vyra::GetService<CameraSystem::CameraService>();
        const Ref<CameraBrain> brain = cameras ? cameras->MainCameraBrain() : Ref<CameraBrain>();
        return brain && (brain->IsBlending() || brain->ActiveVirtualCamera() != cameras->ActiveVirtualCamera());
    });
    // A return to playing after a pause hands back the state the runner is in: past the finish line, or inside a
    // column, the first state would set it off running again.
    if (!_player || _isFinishing)
        co_return;
    if (_player->initialState && !_player->CurrentState())
        _player->ChangeState(*_player->initialState);
    _player->ToggleTouchEvents(true);
}

void GameManager::FinishGameAsync(bool isFail)
{
    if (_isFinishing)
        return;
    _isFinishing = true;
    StartTask(*this, RunFinish(isFail));
}

Task GameManager::RunFinish(bool isFail)
{
    if (_player) {
        _player->SetSplineFollowSpeed(0);
        _player->ToggleTouchEvents(false);
    }
    co_await Seconds(FinishStopSeconds);

    // A death or the boss may have ended the level meanwhile; the first result stands.
    if (!gameService)
        co_return;
    const GameState state = gameService->CurrentGameState();
    if (state == GameState::Won || state == GameState::Failed)
        co_return;
    if (isFail)
        gameService->FailGame();
    else
        gameService->WinGame();
}

void GameManager::OnDisable()
{
    if (gameService)
        gameService->OnGameStateChanged.Unsubscribe(*this);
}

} // namespace Orvane
