/*
 * Writes the label once from the level service's counter, which begins at 0, so a counter of 0
 * reads Level 1. Without a label or the service, the text is left alone.
 */
#include "levels/menus/LevelIndicatorHandler.h"

#include "levels/game/GameService.h"
#include "levels/level/LevelService.h"
#include "levels/scenes/SceneService.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

namespace Orvane::StandardUiComponents {

void LevelIndicatorHandler::Start()
{
    const Engine::Ref<LevelSystem::LevelService> levels = Vyra::GetService<LevelSystem::LevelService>();
    if (levelText && levels)
        levelText->SetText(fmt::format("Level {}", levels->CurrentLevelNumber() + 1));
}

} // namespace Orvane::StandardUiComponents
