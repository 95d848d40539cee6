#pragma once

/// Opens the link of a rich-text label that is tapped, in the in-app browser under the app's name.

#include "platform/ui/PointerEvents.h"

namespace Engine::Ui {
class Text;
} // namespace Engine::Ui

namespace Orvane::Framework::GDPR {

class CustomLinkHandler final : public Engine::Component, public Engine::Ui::IPointerClickHandler {
public:
    /// Adds the label it needs, and remembers it.
    void OnAttach() override;
    /// A tap outside any link, or on a link without an id, opens nothing.
    void OnPointerClick(Engine::Ui::PointerEventData& eventData) override;

private:
    Engine::Ref<Engine::Ui::Text> _text;
};

} // namespace Orvane::Framework::GDPR
