#pragma once

/// A stage's controller, as its level handler sees it.

#include "platform/object/Event.h"

#include <memory>
#include <string>

namespace Orvane::LevelSystem {

class ILevelHandler;
class MiniGameBase;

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
