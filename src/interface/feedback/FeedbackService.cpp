/*
 * Finds the canvas that new labels go on: the service's own if it has one, else that of the panel
 * service.
 */
#include "interface/feedback/FeedbackService.h"

#include "platform/ui/Canvas.h"

namespace Orvane::FeedbackSystem {

Engine::Ref<Engine::Ui::Canvas> FeedbackService::GetCanvas()
{
    // Looked up on first need and then kept, so a call before Initialize works too.
    if (!canvas)
        canvas = GetComponent<Engine::Ui::Canvas>();
    return canvas;
}

void FeedbackService::Initialize()
{
    TemplatePanelService::Initialize();
    canvas = GetComponent<Engine::Ui::Canvas>();
}

Engine::Ref<Engine::Ui::Canvas> FeedbackService::CreateCanvas()
{
    if (const Engine::Ref<Engine::Ui::Canvas> own = GetCanvas())
        return own;
    const Engine::Ref<PanelSystem::PanelService> panels = Vyra::GetService<PanelSystem::PanelService>();
    // Null when there is neither an own canvas nor a panel service.
    return panels ? panels->GetCanvas() : nullptr;
}

} // namespace Orvane::FeedbackSystem
