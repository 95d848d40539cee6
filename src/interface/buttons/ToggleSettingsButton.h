#pragma once

/// Opens and closes a small settings drawer: the drawer grows from its closed to its open size while the icon turns
/// half a turn, and it closes by itself a while after the last open. Its look stands as authored until the first open
/// or close.

#include "interface/buttons/BaseToggleButton.h"
#include "platform/Tasks.h"

namespace Orvane::ButtonSystem {

class ToggleSettingsButton final : public BaseToggleButton {
public:
    /// Authored.
    Engine::Ref<Engine::Ui::RectTransform> iconTransform;
    Engine::Ref<Engine::Ui::RectTransform> parentTransform;
    /// Seconds, 0 to 3: the turn and the resize.
    float animDuration = 0.3f;
    /// Seconds of game time, 1 to 10.
    float autoCloseWaitTime = 5;
    Engine::Vector2 minSize{128, 128};
    Engine::Vector2 maxSize{128, 256};

    /// Each does nothing when the drawer is already so.
    void OpenSettings();
    void CloseSettings();

    /// Opens or closes, also when the button is not interactable, and then clicks as a toggle does.
    void OnPointerClick(Engine::Ui::PointerEventData& eventData) override;

private:
    void Animate(float degrees, Engine::Vector2 size);
    Engine::Task CRAutoClose();

    Engine::TaskHandle _autoClose;
};

} // namespace Orvane::ButtonSystem
