/*
 * Answers visibility questions and hides popups by walking a list taken from the panel registry on
 * each call, and caches the canvas that CreateCanvas hands out.
 */
#include "interface/popups/PopupService.h"

#include "platform/ui/Canvas.h"

#include <algorithm>

namespace Orvane::PopupSystem {

Engine::Ref<Engine::Ui::Canvas> PopupService::GetCanvas()
{
    // Looked up whenever the reference is empty, then kept for later calls.
    if (!canvas)
        canvas = GetComponent<Engine::Ui::Canvas>();
    return canvas;
}

void PopupService::Initialize()
{
    TemplatePanelService::Initialize();
    canvas = GetComponent<Engine::Ui::Canvas>();
}

bool PopupService::IsAnyVisible() const
{
    const std::vector<Engine::Ref<IPopup>> popups = Popups();
    return std::any_of(popups.begin(), popups.end(),
                       [](const Engine::Ref<IPopup>& popup) { return popup && popup->IsVisible(); });
}

void PopupService::HideAll(std::optional<float> delay, std::optional<float> duration)
{
    // Popups returns its list by value, so the loop holds its own copy while popups disappear.
    for (const Engine::Ref<IPopup>& popup : Popups()) {
        if (popup)
            popup->Disappear(delay, duration);
    }
}

} // namespace Orvane::PopupSystem
