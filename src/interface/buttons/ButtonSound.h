#pragma once

/// Gives a plain UI button the standard sounds, whether or not it is interactable.

#include "platform/Ui.h"

namespace Orvane::ButtonSystem {

class ButtonSound final : public Engine::Component,
                          public Engine::Ui::IPointerClickHandler,
                          public Engine::Ui::IPointerDownHandler,
                          public Engine::Ui::IPointerUpHandler {
public:
    /// Authored.
    bool playTapSound = true;
    bool playDownSound = false;
    bool playUpSound = false;

    void OnPointerClick(Engine::Ui::PointerEventData& eventData) override;
    void OnPointerDown(Engine::Ui::PointerEventData& eventData) override;
    void OnPointerUp(Engine::Ui::PointerEventData& eventData) override;

    void OnAttach() override;
};

} // namespace Orvane::ButtonSystem
