/*
 * Turns a tap into a link lookup on the label beside it and opens the id of the link found, which
 * therefore has to be an address.
 */
#include "framework/gdpr/CustomLinkHandler.h"

#include "platform/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace Orvane::Framework::GDPR {

void CustomLinkHandler::OnAttach()
{
    _text = GetGameObject().GetOrAddComponent<Engine::Ui::Text>();
}

void CustomLinkHandler::OnPointerClick(Engine::Ui::PointerEventData& eventData)
{
    if (!_text)
        return;
    // Stays null for an overlay canvas, or with no canvas at all. Otherwise the root canvas
    // decides, not a nested one, and its camera goes into the lookup.
    const Engine::Camera* camera = nullptr;
    if (const auto canvas = GetComponentInParent<Engine::Ui::Canvas>()) {
        Engine::Ui::Canvas& root = canvas->RootCanvas();
        if (root.renderMode != Engine::Ui::RenderMode::ScreenSpaceOverlay)
            camera = root.worldCamera.Get();
    }
    const Engine::Ui::TextLink* link = _text->FindLink(eventData.position, camera);
    if (!link || link->id.empty())
        return;
    Engine::Application::OpenInAppBrowser(link->id, Engine::Application::Info().productName);
}

} // namespace Orvane::Framework::GDPR
