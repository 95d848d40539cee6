#pragma once

/// One stage of a level, tied by its id to the handler under the level that plays it.

#include "platform/Assets.h"

#include <string>

namespace Orvane::LevelSystem {

class MiniGameBase : public Engine::Asset {
public:
    const std::string& MiniGameID() const { return miniGameID; }
    bool IsActiveOnInit() const { return isActiveOnInit; }
    bool IsActiveOnComplete() const { return isActiveOnComplete; }
    const std::string& HeaderText() const { return headerText; }
    void SetID(std::string newID) { miniGameID = std::move(newID); }

    std::string miniGameID;
    /// Whether the handler's object is active once the level is set up; the first mini-game always is.
    bool isActiveOnInit = false;
    /// Whether the handler's object stays active once the mini-game is complete.
    bool isActiveOnComplete = false;
    /// Shown by the level canvas when the mini-game starts; empty shows nothing.
    std::string headerText;
};

/// The template's own kind, which adds nothing.
class DefaultMiniGame final : public Engine::Cloneable<DefaultMiniGame, MiniGameBase> {};

} // namespace Orvane::LevelSystem
