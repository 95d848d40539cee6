#include "ScreenTour.h"

#include "framework/VyraFramework.h"
#include "framework/VyraFrameworkHandler.h"
#include "framework/popup/UpdatePopup.h"
#include "framework/popup/VyraPopupHandler.h"
#include "interface/popups/LoadingPopup.h"
#include "interface/popups/NoInternetPopup.h"
#include "interface/popups/PopupService.h"
#include "interface/popups/SettingsPopup.h"
#include "levels/currency/CurrencyService.h"
#include "levels/currency/VyraCurrency.h"
#include "levels/menus/GameFailMenu.h"
#include "levels/menus/HomeMenu.h"
#include "levels/menus/PauseMenu.h"

namespace Testing {

using namespace Orvane;

template <class T>
void ScreenTour::VisitPopup(const std::string& screen, const Visit& visit)
{
    const auto popups = Vyra::GetService<PopupSystem::PopupService>();
    popups->Show<T>();
    ASSERT_TRUE(RunUntil([&] { return popups->IsVisible<T>() && PanelsAreSettled(); }, 3)) << screen;
    visit(screen, &popups->Get<T>()->GetTransform());
    popups->HideAll();
    Advance(0.5);
}

template <class T>
bool ScreenTour::RunUntilMenuSettles()
{
    return RunUntil([] { return FindComponent<T>() && FindComponent<T>()->IsVisible() && PanelsAreSettled(); }, 5);
}

bool ScreenTour::RunUntilPlaying()
{
    return RunUntil([] { return Game() && Game()->IsGamePlaying() && PanelsAreSettled(); }, 10);
}

void ScreenTour::Tour(const Visit& visit)
{
    // The hundredth level, whose number is the widest that the labels show for a long while.
    SaveSystem::SaveService::Set<int>("Vyra.LevelService.CurrentLevelNumber", 99);
    Restart();
    ASSERT_TRUE(RunUntilReady());
    // A player who has saved up: the coin panel at its widest.
    Vyra::GetService<CurrencySystem::CurrencyService>()->GetCurrency()->SetCurrency(99999, true);
    // It starts the game by itself a moment after it has faded in.
    ASSERT_TRUE(RunUntil([] { return FindComponent<MenuSystem::HomeMenu>()->IsVisible(); }, 1));
    visit("home", nullptr);

    ASSERT_TRUE(RunUntilPlaying());
    Advance(1);
    visit("gameplay", nullptr);

    VisitPopup<PopupSystem::SettingsPopup>("settings", visit);
    VisitPopup<PopupSystem::NoInternetPopup>("no-internet", visit);
    VisitPopup<PopupSystem::LoadingPopup>("loading", visit);

    Framework::Popup::VyraPopupHandler& frameworkPopups = *Framework::VyraFramework::FrameworkHandler()->PopupHandler();
    frameworkPopups.Show<Framework::Main::Scripts::Popup::UpdatePopup>(0);
    Advance(1);
    const auto update = FindComponent<Framework::Main::Scripts::Popup::UpdatePopup>();
    ASSERT_TRUE(update);
    visit("update", &update->GetTransform());
    frameworkPopups.CloseAllPopups();
    Advance(1);

    Game()->PauseGame();
    ASSERT_TRUE(RunUntilMenuSettles<MenuSystem::PauseMenu>());
    visit("pause", nullptr);
    Game()->ResumeGame();
    ASSERT_TRUE(RunUntilPlaying());

    // The won menu reloads the game 1.75 s after it appears; it has settled long before.
    Game()->WinGame();
    Advance(0.9);
    visit("won", nullptr);

    ASSERT_TRUE(RunUntilReady());
    ASSERT_TRUE(RunUntilPlaying());
    Game()->FailGame();
    ASSERT_TRUE(RunUntilMenuSettles<MenuSystem::GameFailMenu>());
    visit("failed", nullptr);
}

} // namespace Testing
