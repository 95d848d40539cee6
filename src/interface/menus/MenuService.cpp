/*
 * Finds the menus by filtering the panel service's registered panels on each request, so nothing
 * here needs updating when a menu registers or leaves.
 */
#include "interface/menus/MenuService.h"

#include "interface/panels/PanelService.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace Orvane::MenuSystem {

void MenuService::Initialize()
{
    BaseService::Initialize();
    canvas = GetComponent<Engine::Ui::Canvas>();
}

Engine::Ref<Engine::Ui::Canvas> MenuService::GetCanvas()
{
    if (!canvas)
        canvas = GetComponent<Engine::Ui::Canvas>();
    return canvas;
}

std::vector<Engine::Ref<IMenu>> MenuService::Menus() const
{
    std::vector<Engine::Ref<IMenu>> menus;
    const Engine::Ref<PanelSystem::PanelService> panels = Vyra::GetService<PanelSystem::PanelService>();
    if (!panels)
        return menus;
    for (const Engine::Ref<PanelSystem::IPanel>& panel : panels->Panels()) {
        // The cast comes back empty for a panel that is not a menu, so `menus` receives no empty
        // entries.
        if (const Engine::Ref<IMenu> menu = panel.As<IMenu>())
            menus.push_back(menu);
    }
    return menus;
}

bool MenuService::IsAnyVisible() const
{
    const std::vector<Engine::Ref<IMenu>> menus = Menus();
    return std::any_of(menus.begin(), menus.end(), [](const Engine::Ref<IMenu>& menu) { return menu->IsVisible(); });
}

void MenuService::HideAll(bool forceHide)
{
    // The list belongs to this loop, so a panel that unregisters during its `Disappear` does not
    // disturb the walk.
    for (const Engine::Ref<IMenu>& menu : Menus()) {
        // An earlier menu's disappear may have destroyed this one.
        if (menu && (forceHide || menu->IsVisible()))
            menu->Disappear();
    }
}

} // namespace Orvane::MenuSystem
