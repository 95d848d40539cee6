#pragma once

/// A level that is an object template, instantiated under the level service. Prepared, it is built over the frames
/// before the load, asleep, and the load wakes it.

#include "levels/level/LevelBase.h"
#include "platform/scene/Prebuilt.h"
#include "platform/scene/Template.h"

namespace Orvane::LevelSystem {

class PrefabLevel : public Engine::Cloneable<PrefabLevel, LevelBase> {
public:
    const Engine::Template<>& Prefab() const { return prefab; }

    void PrepareLevel(Engine::Transform& parent) override;
    void LoadLevel() override;
    /// Destroys the object of the registered handler, or the prepared level that has not been loaded.
    void UnloadLevel() override;

    Engine::Template<> prefab;

private:
    Engine::Prebuilt _prepared;
};

} // namespace Orvane::LevelSystem
