/*
 * Keeps one entry for each registered panel in order of registration, which the typed lookups walk
 * from the back to find the newest.
 */
#include "interface/panels/PanelService.h"

#include "platform/ui/Canvas.h"

#include <algorithm>

namespace Orvane::PanelSystem {

void PanelService::Initialize()
{
    BaseService::Initialize();
    canvas = GetComponent<Engine::Ui::Canvas>();
}

Engine::Ref<Engine::Ui::Canvas> PanelService::GetCanvas()
{
    if (!canvas)
        canvas = GetComponent<Engine::Ui::Canvas>();
    return canvas;
}

void PanelService::Add(IPanel& panel)
{
    const Engine::Ref<IPanel> entry(&panel);
    // A repeated call leaves the panel at its old place, so it does not become the newest.
    if (std::find(_panels.begin(), _panels.end(), entry) == _panels.end())
        _panels.push_back(entry);
}

void PanelService::Remove(IPanel& panel)
{
    const auto entry = std::find(_panels.begin(), _panels.end(), Engine::Ref<IPanel>(&panel));
    if (entry != _panels.end())
        _panels.erase(entry);
}

bool PanelService::IsAnyVisible() const
{
    // An entry may be an empty reference, so it is tested before it is asked.
    return std::any_of(_panels.begin(), _panels.end(),
                       [](const Engine::Ref<IPanel>& panel) { return panel && panel->IsVisible(); });
}

} // namespace Orvane::PanelSystem
