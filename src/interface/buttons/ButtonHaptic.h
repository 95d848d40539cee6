#pragma once

/// Gives a plain UI button a haptic pulse on press and on release, whether or not it is interactable.

#include "platform/Haptics.h"
#include "platform/Ui.h"

namespace Orvane::ButtonSystem {

class ButtonHaptic final : public Engine::Component,
                           public Engine::Ui::IPointerDownHandler,
                           public Engine::Ui::IPointerUpHandler {
public:
    /// Authored.
    Engine::HapticKind hapticType = Engine::HapticKind::SoftImpact;

    void OnPointerDown(Engine::Ui::PointerEventData& eventData) override;
    void OnPointerUp(Engine::Ui::PointerEventData& eventData) override;

    void OnAttach() override;
};

} // namespace Orvane::ButtonSystem
