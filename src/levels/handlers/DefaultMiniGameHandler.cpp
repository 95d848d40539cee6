/*
 * Writes one log line for each hook through LogHook, adding the fail flag only on completion.
 */
#include "levels/handlers/DefaultMiniGameHandler.h"

namespace Orvane::LevelSystem {

void DefaultMiniGameHandler::Init()
{
    LogHook("Init");
}

void DefaultMiniGameHandler::MiniGameStarted()
{
    LogHook("MiniGameStarted");
}

void DefaultMiniGameHandler::MiniGameCompleted(bool isFail)
{
    LogHook("MiniGameCompleted(isFail)", isFail);
}

} // namespace Orvane::LevelSystem
