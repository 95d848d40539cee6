#include "interface/panels/HiddenPanel.h"

namespace Orvane::PanelSystem {

void HiddenPanel::PostAppear()
{
    BasePanel::PostAppear();
    // A task, not a routine: it outlasts a deactivation, and ends silently with the panel.
    Engine::StartTask(*this, HideLater());
}

Engine::Task HiddenPanel::HideLater()
{
    co_await Engine::Seconds(10);
    Disappear();
}

} // namespace Orvane::PanelSystem
