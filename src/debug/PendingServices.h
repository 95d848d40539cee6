#pragma once

/// The services that the option pages act on, as far as they are in the tree. A row whose service is not built acts
/// as its guard says it does for a service that is not registered: it reads 0 and ignores writes and presses.

#if __has_include("levels/game/GameService.h")
#define VYRA_DEBUG_HAS_GAME_FLOW 1
#include "levels/game/GameService.h"
#include "levels/level/LevelService.h"
#include "levels/scenes/SceneService.h"
#else
#define VYRA_DEBUG_HAS_GAME_FLOW 0
#endif

#if __has_include("levels/currency/CurrencyService.h")
#define VYRA_DEBUG_HAS_CURRENCY 1
#include "levels/currency/CurrencyService.h"
#else
#define VYRA_DEBUG_HAS_CURRENCY 0
#endif

#if __has_include("core/optimization/OptimizationService.h")
#define VYRA_DEBUG_HAS_QUALITY 1
#include "core/optimization/OptimizationService.h"
#else
#define VYRA_DEBUG_HAS_QUALITY 0
#endif

#if __has_include("interface/finger/FingerController.h")
#define VYRA_DEBUG_HAS_FINGER 1
#include "interface/finger/FingerController.h"
#else
#define VYRA_DEBUG_HAS_FINGER 0
#endif

#if __has_include("framework/settings/VyraFrameworkSettingsRemoteConfigExtension.h")
#define VYRA_DEBUG_HAS_REMOTE_CONFIG 1
#include "framework/VyraFramework.h"
#include "framework/settings/VyraFrameworkSettings.h"
#include "framework/settings/VyraFrameworkSettingsRemoteConfigExtension.h"
#else
#define VYRA_DEBUG_HAS_REMOTE_CONFIG 0
#endif

/// The game states by name, as the "GameState" row offers them.
#define VYRA_DEBUG_GAME_STATES                                                                                         \
    {                                                                                                                  \
        "Ready", "Playing", "Paused", "Won", "Failed", "Skipped"                                                       \
    }
