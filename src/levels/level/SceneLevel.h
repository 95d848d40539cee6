#pragma once

/// A level that is a scene of its own, loaded on layer 1 behind the loading panel.

#include "core/scenes/SceneReference.h"
#include "levels/level/LevelBase.h"

namespace Orvane::LevelSystem {

class SceneLevel : public Engine::Cloneable<SceneLevel, LevelBase> {
public:
    const SceneSystem::SceneReference& Scene() const { return scene; }

    void LoadLevel() override;
    /// Unloads layer 1 and what lies above it.
    void UnloadLevel() override;

    SceneSystem::SceneReference scene;
};

} // namespace Orvane::LevelSystem
