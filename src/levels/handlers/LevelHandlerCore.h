#pragma once

/// What every level handler does, whatever kind of level it plays: it registers with the level service when it is
/// enabled, takes the mini-game handlers under it that the level lists, in the level's order, starts the level when
/// the game starts, and completes it when the last mini-game completes or one fails.

#include "levels/game/GameState.h"
#include "levels/handlers/ILevelHandler.h"
#include "levels/handlers/IMiniGameHandler.h"
#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace Orvane::LevelSystem {

class LevelCanvasHandler;

class LevelHandlerCore : public Engine::Component, public ILevelHandler {
public:
    Engine::GameObject& GetGameObject() const override { return Component::GetGameObject(); }
    std::shared_ptr<LevelBase> GetLevel() const override { return _level; }
    bool HasMiniGame() const override { return !currentMiniGameHandlers.empty(); }
    bool IsStarted() const override { return _isStarted; }
    bool IsComplete() const override { return _isComplete; }

    /// Takes the level from the level service. A level of another kind is refused with an error line, and the
    /// handler stays without a level.
    void Initialize(std::shared_ptr<LevelBase> level) override;
    void StartLevel() override;
    void CompleteLevel(bool isFail) override;

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Engine::Ref<IMiniGameHandler>> allMiniGameHandlers;
    std::vector<Engine::Ref<IMiniGameHandler>> currentMiniGameHandlers;
    Engine::Ref<IMiniGameHandler> currentMiniGame;
    int miniGameIndex = 0;
    int miniGameCountInLevel = 0;
    int totalMiniGameHandlerCountInLevel = 0;
    int currentMiniGameHandlerCountInLevel = 0;
    /// The level's own canvas, when it has one.
    Engine::Ref<LevelCanvasHandler> levelCanvasHandler;

protected:
    /// Whether the level is of the kind that the concrete handler plays.
    virtual bool IsOfLevelKind(const LevelBase& level) const = 0;
    virtual void Init() = 0;
    virtual void LevelStarted() = 0;
    virtual void LevelCompleted(bool isFail) = 0;

    /// "{handler's type} {hook}: {level id}", and " - isFail: True" or "False" after it when given, in the level
    /// handlers' colour.
    void LogHook(std::string_view hook, std::optional<bool> isFail = std::nullopt) const;

private:
    void OnGameStateChange(GameSystem::GameState state);
    void FetchMiniGames();
    void InitializeMiniGames();
    void InitializeCanvasHandler();
    void TryStartNextMiniGame();
    void OnMiniGameStarted(IMiniGameHandler& miniGameHandler);
    void OnMiniGameCompleted(IMiniGameHandler& miniGameHandler, bool isFail);
    void MiniGameCompleteOperations(IMiniGameHandler& miniGameHandler, bool isFail);
    void TryResetCurrentMiniGame();
    int CurrentLevelNumber() const;

    std::shared_ptr<LevelBase> _level;
    bool _isStarted = false;
    bool _isComplete = false;
};

/// The base of a handler of levels of kind `T`.
template <class T>
class LevelHandlerBase : public LevelHandlerCore {
public:
    std::shared_ptr<T> Level() const { return std::static_pointer_cast<T>(GetLevel()); }

protected:
    bool IsOfLevelKind(const LevelBase& level) const override { return dynamic_cast<const T*>(&level) != nullptr; }
};

} // namespace Orvane::LevelSystem
