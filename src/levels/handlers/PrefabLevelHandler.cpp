/*
 * Adds no behaviour of its own to the shared level handling: its three hooks only write log lines.
 */
#include "levels/handlers/PrefabLevelHandler.h"

namespace Orvane::LevelSystem {

void PrefabLevelHandler::Init()
{
    LogHook("Init");
}

void PrefabLevelHandler::LevelStarted()
{
    LogHook("LevelStarted");
}

void PrefabLevelHandler::LevelCompleted(bool isFail)
{
    LogHook("LevelCompleted(isFail)", isFail);
}

} // namespace Orvane::LevelSystem
