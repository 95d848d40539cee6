/*
 * Leaves the whole course of the level to the shared base and just logs its three hooks.
 */
#include "levels/handlers/SceneLevelHandler.h"

namespace Orvane::LevelSystem {

void SceneLevelHandler::Init()
{
    LogHook("Init");
}

void SceneLevelHandler::LevelStarted()
{
    LogHook("LevelStarted");
}

void SceneLevelHandler::LevelCompleted(bool isFail)
{
    LogHook("LevelCompleted(isFail)", isFail);
}

} // namespace Orvane::LevelSystem
