#pragma once

/// A level that is an object template, instantiated under the level service.

#include "levels/level/LevelBase.h"
#include "platform/scene/Template.h"

namespace Orvane::LevelSystem {

class PrefabLevel : public Engine::Cloneable<PrefabLevel, LevelBase> {
public:
    const Engine::Template<>& Prefab() const { return prefab; }

    void LoadLevel() override;
    /// Destroys the object of the registered handler.
    void UnloadLevel() override;

    Engine::Template<> prefab;
};

} // namespace Orvane::LevelSystem
