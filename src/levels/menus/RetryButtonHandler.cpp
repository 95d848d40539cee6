/*
 * Turns a click into a reload through the scene service.
 */
#include "levels/menus/RetryButtonHandler.h"

#include "levels/game/GameService.h"
#include "levels/level/LevelService.h"
#include "levels/scenes/SceneService.h"

namespace Orvane::StandardUiComponents {

void RetryButtonHandler::OnRetryButtonClick()
{
    if (_isClicked)
        return;
    // Set before the reload and never reset, so more clicks on this component cannot ask for
    // another one.
    _isClicked = true;
    if (const Engine::Ref<SceneSystem::SceneService> scenes = Vyra::GetService<SceneSystem::SceneService>())
        scenes->CleanAndReload();
}

} // namespace Orvane::StandardUiComponents
