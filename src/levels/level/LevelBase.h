#pragma once

/// A level asset: its identity, whether it returns in the re-shuffle after the last level, its header text and its
/// mini-games. A kind of level says how it is loaded and unloaded.

#include "platform/Assets.h"
#include "platform/object/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Transform;
} // namespace Engine

namespace Orvane::LevelSystem {

class ILevelHandler;
class MiniGameBase;

class LevelBase : public Engine::Asset {
public:
    const std::string& ID() const { return id; }
    bool CanRepeat() const { return canRepeat; }
    const std::string& HeaderText() const { return headerText; }
    const std::vector<std::shared_ptr<MiniGameBase>>& MiniGames() const { return miniGames; }
    void SetID(std::string newID) { id = std::move(newID); }

    /// Set when the level's handler registers; not saved.
    const Engine::Ref<ILevelHandler>& LevelHandler() const { return _levelHandler; }
    void SetLevelHandler(Engine::Ref<ILevelHandler> levelHandler) { _levelHandler = levelHandler; }
    template <class T>
    void Init(T& levelHandler)
    {
        _levelHandler = levelHandler;
    }

    virtual std::string DynamicID() const { return id; }
    /// Starts building the level under `parent` ahead of `LoadLevel`, asleep, where its kind can; by default nothing.
    virtual void PrepareLevel(Engine::Transform& /*parent*/) {}
    virtual void LoadLevel() = 0;
    virtual void UnloadLevel() = 0;

    std::string id;
    bool canRepeat = false;
    std::string headerText;
    std::vector<std::shared_ptr<MiniGameBase>> miniGames;

private:
    Engine::Ref<ILevelHandler> _levelHandler;
};

} // namespace Orvane::LevelSystem
