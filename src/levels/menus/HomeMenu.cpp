/*
 * A tap and a timed routine both lead to StartGame. The tap first clears the listener and stops
 * the routine, and hiding the menu stops the routine as well, so that a late timer cannot start
 * the game a second time.
 */
#include "levels/menus/HomeMenu.h"

#include "levels/game/GameService.h"
#include "levels/level/LevelService.h"
#include "levels/scenes/SceneService.h"
#include "platform/ui/Button.h"

namespace Orvane::MenuSystem {

void HomeMenu::Start()
{
    if (backgroundButton)
        backgroundButton->OnClick().Subscribe(*this, &HomeMenu::OnPlayButtonClick);
    if (autoStartGame)
        _autoStart = StartRoutine(AutoStart());
}

Engine::Task HomeMenu::AutoStart()
{
    co_await Engine::EndOfFrame();
    co_await Engine::Seconds(autoStartDelay);
    StartGame();
}

void HomeMenu::OnPlayButtonClick()
{
    if (backgroundButton)
        backgroundButton->OnClick().Clear();
    _autoStart.Stop();
    StartGame();
}

void HomeMenu::StartGame()
{
    const Engine::Ref<GameSystem::GameService> game = Vyra::GetService<GameSystem::GameService>();
    // Without the service nothing starts, so the menu stays up.
    if (!game)
        return;
    game->StartGame();
    Disappear();
}

void HomeMenu::PreDisappear()
{
    BaseMenu::PreDisappear();
    _autoStart.Stop();
}

} // namespace Orvane::MenuSystem
