#pragma once

/// The handler on the root of a level template.

#include "levels/handlers/LevelHandlerCore.h"
#include "levels/level/PrefabLevel.h"

namespace Orvane::LevelSystem {

class PrefabLevelHandler final : public LevelHandlerBase<PrefabLevel> {
protected:
    void Init() override;
    void LevelStarted() override;
    void LevelCompleted(bool isFail) override;
};

} // namespace Orvane::LevelSystem
