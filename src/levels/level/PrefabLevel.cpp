/*
 * Builds a level ahead of time or on the spot: PrepareLevel keeps a sleeping copy in _prepared,
 * and LoadLevel wakes that copy or, without one, instantiates the template under the level
 * service.
 */
#include "levels/level/PrefabLevel.h"

#include "levels/handlers/ILevelHandler.h"
#include "levels/level/LevelService.h"
#include "platform/scene/GameObject.h"

namespace Orvane::LevelSystem {

void PrefabLevel::PrepareLevel(Engine::Transform& parent)
{
    if (_prepared)
        Engine::Destroy(*_prepared.Root());
    _prepared = prefab.Prebuild(parent);
}

void PrefabLevel::LoadLevel()
{
    if (_prepared) {
        _prepared.Wake();
        // Lets go of the handle, so that a later PrepareLevel does not destroy the level that is
        // now being played.
        _prepared = {};
        return;
    }
    if (const auto service = Vyra::GetService<LevelService>())
        prefab.Instantiate(service->GetTransform());
}

void PrefabLevel::UnloadLevel()
{
    if (const auto handler = LevelHandler())
        Engine::Destroy(handler->GetGameObject());
    else if (_prepared)
        Engine::Destroy(*_prepared.Root());
}

} // namespace Orvane::LevelSystem
