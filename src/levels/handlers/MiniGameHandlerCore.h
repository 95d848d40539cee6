#pragma once

/// What every mini-game handler does: it is bound to its level handler and its mini-game asset, starts and completes
/// once, and switches its own virtual camera and component with its play.

#include "levels/handlers/ILevelHandler.h"
#include "levels/handlers/IMiniGameHandler.h"
#include "platform/scene/Component.h"

#include <optional>

namespace Engine {
class VirtualCamera;
} // namespace Engine

namespace Orvane::LevelSystem {

class MiniGameHandlerCore : public Engine::Component, public IMiniGameHandler {
public:
    const std::string& MiniGameID() const override { return miniGameID; }
    std::shared_ptr<MiniGameBase> GetMiniGame() const override { return _miniGame; }
    /// A mini-game of another kind than the handler's throws.
    void Initialize(ILevelHandler& levelHandler, std::shared_ptr<MiniGameBase> miniGame) override;
    void StartMiniGame() override;
    void CompleteMiniGame(bool isFail) override;
    void SetActiveState(bool isActive) override;
    void SetPlayingState(bool isPlaying) override;

    bool IsActive() const override;
    bool IsStarted() const override { return _isStarted; }
    bool IsPlaying() const override { return IsEnabled(); }
    bool IsComplete() const override { return _isComplete; }

    std::string miniGameID;
    /// Optional: live while the mini-game plays.
    Engine::Ref<Engine::VirtualCamera> virtualCamera;

protected:
    virtual bool IsOfMiniGameKind(const MiniGameBase& miniGame) const = 0;
    virtual void Init() = 0;
    virtual void MiniGameStarted() = 0;
    virtual void MiniGameCompleted(bool isFail) = 0;
    virtual void SetCameraState(bool isEnabled);

    /// "{handler's type} {hook}: {mini-game id}", and " - isFail: True" or "False" after it when given, in the
    /// mini-game handlers' colour.
    void LogHook(std::string_view hook, std::optional<bool> isFail = std::nullopt) const;

    ILevelHandler* LevelHandler() const override { return _levelHandler.Get(); }

private:
    Engine::Ref<ILevelHandler> _levelHandler;
    std::shared_ptr<MiniGameBase> _miniGame;
    bool _isStarted = false;
    bool _isComplete = false;
};

/// The base of a handler of mini-games of kind `T`.
template <class T>
class MiniGameHandlerBase : public MiniGameHandlerCore {
public:
    std::shared_ptr<T> MiniGame() const { return std::static_pointer_cast<T>(GetMiniGame()); }

protected:
    bool IsOfMiniGameKind(const MiniGameBase& miniGame) const override
    {
        return dynamic_cast<const T*>(&miniGame) != nullptr;
    }
};

} // namespace Orvane::LevelSystem
