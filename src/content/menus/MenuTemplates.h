#pragma once

/// The templates of the menus and standard panels: a plain but complete look for each, to be placed under a scene's
/// interface canvas.

#include "interface/panels/HiddenPanel.h"
#include "interface/panels/LoadingPanel.h"
#include "levels/menus/GameFailMenu.h"
#include "levels/menus/GamePlayMenu.h"
#include "levels/menus/GameWonMenu.h"
#include "levels/menus/HomeMenu.h"
#include "levels/menus/PauseMenu.h"
#include "platform/scene/Template.h"

namespace Orvane::Content {

/// A tap anywhere starts the game; it shows the title, the level and how to play.
Engine::Template<MenuSystem::HomeMenu> HomeMenuTemplate();
/// The level being played, at the top.
Engine::Template<MenuSystem::GamePlayMenu> GamePlayMenuTemplate();
Engine::Template<MenuSystem::PauseMenu> PauseMenuTemplate();
Engine::Template<MenuSystem::GameWonMenu> GameWonMenuTemplate();
/// With the retry button.
Engine::Template<MenuSystem::GameFailMenu> GameFailMenuTemplate();
/// Drawn above every other canvas.
Engine::Template<PanelSystem::LoadingPanel> LoadingPanelTemplate();
/// A hint at the bottom of the screen that hides itself.
Engine::Template<PanelSystem::HiddenPanel> HiddenPanelTemplate();

} // namespace Orvane::Content
