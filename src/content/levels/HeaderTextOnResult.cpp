/*
 * Listens to the game service while enabled and, on a win or a fail, asks the header bubble of the
 * canvas on the same object to disappear.
 */
#include "content/levels/HeaderTextOnResult.h"

#include "interface/tutorials/HeaderTextTutorial.h"
#include "levels/canvas/LevelCanvasHandler.h"
#include "levels/game/GameService.h"

namespace Orvane::Content {

using GameSystem::GameService;
using GameSystem::GameState;

void HeaderTextOnResult::OnEnable()
{
    if (const Engine::Ref<GameService> game = Vyra::GetService<GameService>())
        game->OnGameStateChanged.Subscribe(*this, &HeaderTextOnResult::OnGameStateChanged);
}

void HeaderTextOnResult::OnDisable()
{
    // The service may already be gone when this is disabled, so it is looked for first.
    if (Vyra::HasService<GameService>())
        Vyra::GetService<GameService>()->OnGameStateChanged.Unsubscribe(*this);
}

void HeaderTextOnResult::OnGameStateChanged(GameState state)
{
    if (state != GameState::Won && state != GameState::Failed)
        return;
    const Engine::Ref<LevelSystem::LevelCanvasHandler> canvas = GetComponent<LevelSystem::LevelCanvasHandler>();
    if (!canvas)
        return;
    const Engine::Ref<TutorialSystem::HeaderTextTutorial>& bubble = canvas->HeaderTextTutorial();
    // A bubble already on its way out is left to finish.
    if (bubble && !bubble->IsDisappearing())
        bubble->Disappear();
}

} // namespace Orvane::Content
