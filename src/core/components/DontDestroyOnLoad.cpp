/*
 * Registers its object at Awake, so later scene loads leave it alive.
 */
#include "core/components/DontDestroyOnLoad.h"

#include "platform/scene/Scenes.h"

namespace Orvane::Utilities {

void DontDestroyOnLoad::Awake()
{
    Engine::Scenes::KeepAcrossLoads(GetGameObject());
}

} // namespace Orvane::Utilities
