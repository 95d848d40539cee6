/*
 * Passes a win or a fail on to the game service only while it reports neither, so later requests
 * change nothing.
 */
#include "gameplay/LevelResult.h"

#include "levels/game/GameService.h"

namespace Orvane::LevelResult {

using GameSystem::GameService;
using GameSystem::GameState;

namespace {

Engine::Ref<GameService> Service()
{
    return Vyra::GetService<GameService>();
}

} // namespace

bool HasResult()
{
    // Without a service this is false, so Win and Fail test the service themselves before they
    // call it.
    const Engine::Ref<GameService> service = Service();
    return service &&
           (service->CurrentGameState() == GameState::Won || service->CurrentGameState() == GameState::Failed);
}

void Win()
{
    if (const Engine::Ref<GameService> service = Service(); service && !HasResult())
        service->WinGame();
}

void Fail()
{
    if (const Engine::Ref<GameService> service = Service(); service && !HasResult())
        service->FailGame();
}

} // namespace Orvane::LevelResult
