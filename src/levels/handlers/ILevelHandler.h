#pragma once

/// The in-level controller of the game flow, as the level service and the level canvas see it.

#include "platform/object/Event.h"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
} // namespace Engine

namespace Orvane::LevelSystem {

class IMiniGameHandler;
class MiniGameBase;
class LevelBase;

class ILevelHandler {
public:
    virtual ~ILevelHandler() = default;

    /// The level number is the saved counter when the event is raised.
    Engine::Event<int, ILevelHandler&> OnLevelStart;
    Engine::Event<int, IMiniGameHandler&> OnMiniGameStart;
    Engine::Event<int, IMiniGameHandler&, bool> OnMiniGameComplete;
    Engine::Event<int, ILevelHandler&, bool> OnLevelComplete;

    /// The level's root.
    virtual Engine::GameObject& GetGameObject() const = 0;
    /// None when the level given was not of the handler's kind.
    virtual std::shared_ptr<LevelBase> GetLevel() const = 0;
    virtual bool HasMiniGame() const = 0;
    virtual bool IsStarted() const = 0;
    virtual bool IsComplete() const = 0;

    virtual void Initialize(std::shared_ptr<LevelBase> level) = 0;
    /// Once.
    virtual void StartLevel() = 0;
    /// Once.
    virtual void CompleteLevel(bool isFail) = 0;
};

/// A stage's controller, as its level handler sees it.
class IMiniGameHandler {
public:
    virtual ~IMiniGameHandler() = default;

    Engine::Event<IMiniGameHandler&> OnMiniGameStart;
    Engine::Event<IMiniGameHandler&, bool> OnMiniGameComplete;

    virtual const std::string& MiniGameID() const = 0;
    virtual std::shared_ptr<MiniGameBase> GetMiniGame() const = 0;
    virtual void Initialize(ILevelHandler& levelHandler, std::shared_ptr<MiniGameBase> miniGame) = 0;
    /// Once.
    virtual void StartMiniGame() = 0;
    /// Once.
    virtual void CompleteMiniGame(bool isFail) = 0;
    /// The object's own active flag.
    virtual void SetActiveState(bool isActive) = 0;
    /// Whether the handler component is enabled.
    virtual void SetPlayingState(bool isPlaying) = 0;

    virtual bool IsActive() const = 0;
    virtual bool IsStarted() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual bool IsComplete() const = 0;

    /// The level handler as a `T`, or none.
    template <class T>
    T* GetLevelHandler() const
    {
        return dynamic_cast<T*>(LevelHandler());
    }

protected:
    virtual ILevelHandler* LevelHandler() const = 0;
};

} // namespace Orvane::LevelSystem
