/*
 * Chooses the level for the saved counter, loads it and passes its result on to the game service.
 * The choice is made once, from PrepareLevel or Initialize, whichever runs first: the setup is
 * cloned, given the active setup text and asked for a set, in which the counter picks a level.
 * When a handler registers, it is given that level and the service subscribes to its events. Its
 * completion ends in a win or a fail of the game; the counter is read here but not advanced.
 */
#include "levels/level/LevelService.h"

#include "core/data/DataService.h"
#include "core/extensions/IEnumerableExtensions.h"
#include "core/save/SaveService.h"
#include "framework/VyraFramework.h"
#include "framework/settings/VyraFrameworkSettings.h"
#include "levels/game/GameService.h"
#include "levels/handlers/ILevelHandler.h"
#include "levels/scenes/SceneService.h"
#include "platform/Random.h"

#include <algorithm>

namespace Orvane::LevelSystem {

using SaveSystem::SaveService;

int LevelService::CurrentLevelNumber() const
{
    // A missing counter reads as 0 and a negative one is raised to 0, so the index arithmetic in
    // SetCurrentLevel starts from a valid number.
    return std::max(0, SaveService::Get<int>(CounterKey(), 0));
}

void LevelService::SetCurrentLevelNumber(int value)
{
    SaveService::Set<int>(CounterKey(), std::max(0, value));
}

std::shared_ptr<LevelSet> LevelService::CurrentLevelSet()
{
    // Only a set that was found is kept; after a null result the next call looks again.
    if (!_currentLevelSet)
        _currentLevelSet = GetCurrentLevelSet();
    return _currentLevelSet;
}

std::shared_ptr<LevelSet> LevelService::GetCurrentLevelSet()
{
    if (!levelSetupInstance) {
        Engine::Log::Warning("Level setup instance is null!");
        return nullptr;
    }
    // The text in force now: nothing waits for remote configuration.
    const auto settings = Framework::VyraFramework::Settings();
    // The text must be handed over before Set() is called, because the set is generated from it.
    // Without settings it is empty, which generates nothing and leaves the choice to the fallback
    // or pool set.
    levelSetupInstance->SetLevelSetupJson(settings ? settings->ActiveGameSetup() : std::string());
    std::shared_ptr<LevelSet> set = levelSetupInstance->Set();
    if (!set) {
        Engine::Log::Warning("Level set is null!");
        return nullptr;
    }
    if (set->Levels().empty()) {
        Engine::Log::Warning("Level set is empty!");
        return nullptr;
    }
    Engine::Log::Info("Current level set id: " + set->ID());
    return set;
}

bool LevelService::ShouldLoadMetaScene()
{
    const auto sceneService = Vyra::GetService<SceneSystem::SceneService>();
    const auto dataService = Vyra::GetService<DataSystem::DataService>();
    // A missing service counts as a no, and so does a new user, who goes straight to a level.
    return sceneService && sceneService->ShouldLoadMetaScene() && dataService && !dataService->IsNewUser();
}

void LevelService::ChooseLevel()
{
    if (_isLevelChosen)
        return;
    // Set before the outcome is known: when no level can be chosen, a later Initialize does not
    // try again.
    _isLevelChosen = true;
    // The setup text is written to this clone, not to the assigned asset.
    if (levelSetup)
        levelSetupInstance = Engine::Clone(*levelSetup);
    SetCurrentLevel();
}

void LevelService::PrepareLevel()
{
    ChooseLevel();
    if (_currentLevel && !ShouldLoadMetaScene()) {
        // Tells Initialize that there is a build to unload if the meta scene is loaded after all.
        _isLevelPrepared = true;
        _currentLevel->PrepareLevel(GetTransform());
    }
}

void LevelService::Initialize()
{
    BaseService::Initialize();
    ChooseLevel();

    if (ShouldLoadMetaScene()) {
        // A level prepared for a choice that has changed meanwhile.
        if (_currentLevel && _isLevelPrepared)
            _currentLevel->UnloadLevel();
        if (const auto sceneService = Vyra::GetService<SceneSystem::SceneService>())
            sceneService->LoadMetaScene(false);
    } else if (_currentLevel) {
        _currentLevel->LoadLevel();
    }
}

void LevelService::DeInitialize()
{
    StopAllRoutines();
    BaseService::DeInitialize();
}

void LevelService::SetCurrentLevel()
{
    const std::shared_ptr<LevelSet> set = CurrentLevelSet();
    if (!set) {
        Engine::Log::Warning("Level set is null!");
        return;
    }
    const auto& levels = set->Levels();
    if (levels.empty()) {
        Engine::Log::Warning("There are no levels!");
        return;
    }

    const int n = CurrentLevelNumber();
    const int count = int(levels.size());
    std::vector<std::shared_ptr<LevelBase>> repeatable;
    // Keeps the order of the set, so the split into halves below follows the authored order.
    std::ranges::copy_if(levels, std::back_inserter(repeatable), [](const auto& level) { return level->CanRepeat(); });
    const int r = int(repeatable.size());

    if (r > 0 && n >= count) {
        // Past the last level: blocks of the repeatable levels, each block a fixed permutation of its cycle in which
        // the first half always comes before the second.
        const int over = n - count;
        // With 5 levels, 3 of them repeatable, counter 9 gives over = 4, cycle = 1 and place 4 % 3
        // = 1: the second level of the second block, whose seed is 1 * 17 + 23454 = 23471.
        const int cycle = over / r;
        std::vector<std::shared_ptr<LevelBase>> order;
        {
            // The seed depends on the cycle alone, so each counter value within a block rebuilds
            // the same order and only the place in it moves. Anything else that drew random
            // numbers between the seed and the shuffles would change that order.
            const Engine::ScopedSeed seed(std::int64_t(cycle) * 17 + 23454);
            // Rounded down: 3 repeatable levels split into 1 and 2, and a single one leaves the
            // first half empty. With two or more, a block ends in the second half and the next
            // begins in the first, so the same entry does not come twice in a row across the
            // border.
            const auto half = repeatable.begin() + r / 2;
            std::vector<std::shared_ptr<LevelBase>> first(repeatable.begin(), half);
            std::vector<std::shared_ptr<LevelBase>> second(half, repeatable.end());
            IEnumerableExtensions::Shuffle(first);
            IEnumerableExtensions::Shuffle(second);
            order = std::move(first);
            order.insert(order.end(), second.begin(), second.end());
        }
        _currentLevel = order[std::size_t(over % r)];
    } else {
        // Reached while the counter is inside the list, or past it when no level is repeatable;
        // then the list starts over, so with 5 levels counter 7 gives index 2.
        _currentLevel = levels[std::size_t(n % count)];
    }
}

void LevelService::RegisterLevelHandler(ILevelHandler* levelHandler)
{
    _currentLevelHandler = levelHandler;
    if (IsLevelHandlerNull(levelHandler))
        return;
    // Must come before GetLevel: a handler may refuse the level and then has none to link back to
    // it.
    levelHandler->Initialize(_currentLevel);
    if (const auto level = levelHandler->GetLevel())
        level->SetLevelHandler(_currentLevelHandler);

    levelHandler->OnLevelStart.Subscribe(*this, &LevelService::OnLevelStarted);
    levelHandler->OnMiniGameStart.Subscribe(*this, &LevelService::OnMiniGameStarted);
    levelHandler->OnMiniGameComplete.Subscribe(*this, &LevelService::OnMiniGameCompleted);
    levelHandler->OnLevelComplete.Subscribe(*this, &LevelService::OnLevelCompleted);
    OnInitializationComplete.Raise();
    if (const auto sceneService = Vyra::GetService<SceneSystem::SceneService>())
        sceneService->SetIsSceneActivated(true);
}

bool LevelService::IsLevelHandlerNull(const ILevelHandler* levelHandler)
{
    // Besides a null pointer, this catches a handler whose engine object is no longer alive. The
    // cast is to a reference, so a handler that is not an Engine::Object throws.
    return !levelHandler || !dynamic_cast<const Engine::Object&>(*levelHandler).IsAlive();
}

void LevelService::OnLevelStarted(int /*levelIndex*/, ILevelHandler& /*levelHandler*/)
{}

void LevelService::OnMiniGameStarted(int /*miniGameIndex*/, IMiniGameHandler& /*miniGameHandler*/)
{}

void LevelService::OnMiniGameCompleted(int /*miniGameIndex*/, IMiniGameHandler& /*miniGameHandler*/, bool /*isFail*/)
{}

void LevelService::OnLevelCompleted(int /*levelIndex*/, ILevelHandler& /*levelHandler*/, bool isFail)
{
    // Unsubscribed before the result is reported, so a later completion of this handler does not
    // end the game a second time.
    if (const auto handler = _currentLevelHandler) {
        handler->OnLevelStart.Unsubscribe(*this);
        handler->OnLevelComplete.Unsubscribe(*this);
    }
    LevelCompleteOperations(isFail);
}

void LevelService::LevelCompleteOperations(bool isFail)
{
    const auto gameService = Vyra::GetService<GameSystem::GameService>();
    if (!gameService)
        return;
    if (isFail)
        gameService->FailGame();
    else
        gameService->WinGame();
}

void LevelService::LoadLevel(const std::shared_ptr<LevelBase>& level)
{
    if (level)
        level->LoadLevel();
}

void LevelService::UnloadLevel(const std::shared_ptr<LevelBase>& level)
{
    if (level)
        level->UnloadLevel();
}

void LevelService::SkipLevel()
{
    if (const auto gameService = Vyra::GetService<GameSystem::GameService>())
        gameService->SkipGame();
}

} // namespace Orvane::LevelSystem
