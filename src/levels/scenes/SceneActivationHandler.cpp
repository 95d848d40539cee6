/*
 * Raises the scene service's activation flag on Awake, which lets LoadWithPanel go on to hide the
 * panel.
 */
#include "levels/scenes/SceneActivationHandler.h"

#include "levels/scenes/SceneService.h"

namespace Orvane::SceneSystem {

void SceneActivationHandler::Awake()
{
    if (const auto service = Vyra::GetService<SceneService>())
        service->SetIsSceneActivated(true);
}

} // namespace Orvane::SceneSystem
