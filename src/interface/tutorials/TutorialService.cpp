/*
 * Settles which canvas tutorials are shown under: the stored one, else one on the service's own
 * object, else the panel service's.
 */
#include "interface/tutorials/TutorialService.h"

#include "platform/ui/Canvas.h"

namespace Orvane::TutorialSystem {

Engine::Ref<Engine::Ui::Canvas> TutorialService::GetCanvas()
{
    if (!canvas)
        canvas = GetComponent<Engine::Ui::Canvas>();
    return canvas;
}

void TutorialService::Initialize()
{
    TemplatePanelService::Initialize();
    canvas = GetComponent<Engine::Ui::Canvas>();
}

Engine::Ref<Engine::Ui::Canvas> TutorialService::CreateCanvas()
{
    if (const Engine::Ref<Engine::Ui::Canvas> own = GetCanvas())
        return own;
    const Engine::Ref<PanelSystem::PanelService> panels = Vyra::GetService<PanelSystem::PanelService>();
    // Not stored, so the panel service is asked again on each call; null without that service.
    return panels ? panels->GetCanvas() : nullptr;
}

} // namespace Orvane::TutorialSystem
