#pragma once

/// What the game-playing tools share around their own work: the state the game is in, read as a player sees it, and a
/// guard that turns a failure escaping a tool into one line and status 2.

#include "levels/game/GameState.h"

namespace Playtest {

/// The game's state, or `Ready` while no game service is loaded.
Orvane::GameSystem::GameState CurrentGameState();

/// Runs `run`; an exception that escapes it is written as "program: what" and gives status 2.
int RunGuarded(const char* program, int (*run)(int, char**), int argc, char** argv);

} // namespace Playtest
