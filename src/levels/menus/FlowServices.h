#pragma once

/// The game state, level and scene services that the menus call.

#include "levels/game/GameService.h"
#include "levels/level/LevelService.h"
#include "levels/scenes/SceneService.h"
