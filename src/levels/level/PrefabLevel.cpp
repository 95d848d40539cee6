#include "levels/level/PrefabLevel.h"

#include "levels/handlers/ILevelHandler.h"
#include "levels/level/LevelService.h"
#include "platform/scene/GameObject.h"

namespace Orvane::LevelSystem {

void PrefabLevel::LoadLevel()
{
    if (const auto service = Vyra::GetService<LevelService>())
        prefab.Instantiate(service->GetTransform());
}

void PrefabLevel::UnloadLevel()
{
    if (const auto handler = LevelHandler())
        Engine::Destroy(handler->GetGameObject());
}

} // namespace Orvane::LevelSystem
