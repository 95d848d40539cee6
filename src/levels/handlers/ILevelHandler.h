#pragma once

/// The in-level controller of the game flow, as the level service and the level canvas see it.

#include "platform/object/Event.h"

#include <memory>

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

} // namespace Orvane::LevelSystem
