#pragma once

/// The handler on the root of a level scene.

#include "levels/handlers/LevelHandlerCore.h"
#include "levels/level/SceneLevel.h"

namespace Orvane::LevelSystem {

class SceneLevelHandler final : public LevelHandlerBase<SceneLevel> {
protected:
    void Init() override;
    void LevelStarted() override;
    void LevelCompleted(bool isFail) override;
};

} // namespace Orvane::LevelSystem
