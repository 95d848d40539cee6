/*
 * `CurrentGameState` looks the game service up anew on each call and keeps no reference between
 * calls, while `RunGuarded` passes on the status of `run` unless an exception escapes, with a
 * fixed text for those without a message.
 */
#include "ProgramGuard.h"

#include "levels/game/GameService.h"
#include "platform/Scene.h"

#include <cstdio>
#include <exception>

namespace Playtest {

Orvane::GameSystem::GameState CurrentGameState()
{
    const Engine::Ref<Orvane::GameSystem::GameService> game = Engine::FindComponent<Orvane::GameSystem::GameService>();
    return game ? game->CurrentGameState() : Orvane::GameSystem::GameState::Ready;
}

int RunGuarded(const char* program, int (*run)(int, char**), int argc, char** argv)
{
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", program, error.what());
    } catch (...) {
        std::fprintf(stderr, "%s: an unknown failure\n", program);
    }
    return 2;
}

} // namespace Playtest
