#pragma once

/// The template's own mini-game handler: its hooks only log, and nothing completes it.

#include "levels/handlers/MiniGameBase.h"
#include "levels/handlers/MiniGameHandlerCore.h"

namespace Orvane::LevelSystem {

class DefaultMiniGameHandler final : public MiniGameHandlerBase<DefaultMiniGame> {
protected:
    void Init() override;
    void MiniGameStarted() override;
    void MiniGameCompleted(bool isFail) override;
};

} // namespace Orvane::LevelSystem
