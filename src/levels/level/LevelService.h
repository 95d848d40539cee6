#pragma once

/// Owns the saved level counter and, when the game scene starts, decides which level is played and loads it: the level
/// at the counter's place in the active set, or, once the counter has run past the last level, one from a seeded
/// re-shuffle of the repeatable levels, the same for a counter on every start. It turns the completion of the level's
/// handler into a win or a fail.

#include "core/registry/BaseService.h"
#include "levels/level/LevelSetup.h"
#include "platform/object/Event.h"

namespace Orvane::LevelSystem {

class ILevelHandler;
class IMiniGameHandler;

class LevelService final : public BaseService<LevelService> {
public:
    static constexpr int ExecutionOrder = -99;

    std::string SaveKeyPrefix() const override { return "Vyra.LevelService"; }

    /// 0-based and never negative: the interface shows it plus one.
    int CurrentLevelNumber() const;
    void SetCurrentLevelNumber(int value);

    const std::shared_ptr<LevelBase>& CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(std::shared_ptr<LevelBase> level) { _currentLevel = std::move(level); }
    const Engine::Ref<ILevelHandler>& CurrentLevelHandler() const { return _currentLevelHandler; }
    void SetCurrentLevelHandler(Engine::Ref<ILevelHandler> handler) { _currentLevelHandler = handler; }

    /// Decided once for the life of the service.
    std::shared_ptr<LevelSet> CurrentLevelSet();
    std::shared_ptr<LevelSet> GetCurrentLevelSet();
    std::shared_ptr<LevelSet> levelSet() const { return levelSetupInstance ? levelSetupInstance->Set() : nullptr; }

    /// Copies the setup and chooses the level, unless `PrepareLevel` has, and loads it, or the meta scene for a
    /// returning player when asked.
    void Initialize() override;
    /// Before the service wakes, as its scene is built: copies the setup, chooses the level and starts building it
    /// asleep, so that the scene's load takes the frames that the level's build needs and `Initialize` only wakes it.
    void PrepareLevel();
    void DeInitialize() override;

    /// Chooses `CurrentLevel` for the saved counter.
    void SetCurrentLevel();

    /// Called by a level handler when it is enabled.
    void RegisterLevelHandler(ILevelHandler* levelHandler);

    void OnLevelStarted(int levelIndex, ILevelHandler& levelHandler);
    void OnMiniGameStarted(int miniGameIndex, IMiniGameHandler& miniGameHandler);
    void OnMiniGameCompleted(int miniGameIndex, IMiniGameHandler& miniGameHandler, bool isFail);
    void OnLevelCompleted(int levelIndex, ILevelHandler& levelHandler, bool isFail);
    void LevelCompleteOperations(bool isFail);

    void LoadLevel(const std::shared_ptr<LevelBase>& level);
    void UnloadLevel(const std::shared_ptr<LevelBase>& level);
    void SkipLevel();
    static bool IsLevelNull(const std::shared_ptr<LevelBase>& level) { return !level; }
    static bool IsLevelHandlerNull(const ILevelHandler* levelHandler);

    /// Raised when a handler has registered.
    Engine::Event<> OnInitializationComplete;

    std::shared_ptr<LevelSetup> levelSetup;
    std::shared_ptr<LevelSetup> levelSetupInstance;

private:
    std::string CounterKey() const { return SaveKeyPrefix() + ".CurrentLevelNumber"; }
    void ChooseLevel();
    static bool ShouldLoadMetaScene();

    std::shared_ptr<LevelSet> _currentLevelSet;
    std::shared_ptr<LevelBase> _currentLevel;
    Engine::Ref<ILevelHandler> _currentLevelHandler;
    bool _isLevelChosen = false;
    bool _isLevelPrepared = false;
};

} // namespace Orvane::LevelSystem
