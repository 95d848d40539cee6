/*
 * Keeps an on/off state and shows it through up to four optional parts: colour, icon, text and a
 * pair of objects. `Initialize` decides which parts are visible at all, and `UpdateButton` then
 * paints the current state on them. Each part is skipped when its switch is off or something it
 * needs is not assigned.
 */
#include "interface/buttons/BaseToggleButton.h"

#include "interface/sound/SoundType.h"

namespace Orvane::ButtonSystem {

namespace Names = SoundSystem::SoundType::Common;

void BaseToggleButton::Initialize(bool toggleState)
{
    // Sets the state without raising the on or off event, so listeners hear of toggles only.
    _toggleState = toggleState;
    // Colour and sprite share one image, so either of them is enough to show it.
    if (buttonIcon)
        buttonIcon->GetGameObject().SetActive(useIcon || useColor);
    if (buttonText)
        buttonText->GetGameObject().SetActive(useText);
    // Both objects are shown or hidden together here; `UpdateButton` then hides the one that does
    // not fit the state. With only one assigned, that step is skipped and it stays shown in both
    // states.
    for (const Engine::Ref<Engine::GameObject>& object : {enabledGameObject, disabledGameObject}) {
        if (object)
            object->SetActive(useGameObject);
    }
    UpdateButton();
}

void BaseToggleButton::OnToggle()
{
    // The state changes before the event, so a listener reads the new one, but the button is
    // repainted only after the listeners return.
    SetToggleState(!ToggleState());
    RaiseStateEvent();
    UpdateButton();
}

void BaseToggleButton::UpdateButton()
{
    UpdateColor();
    UpdateIcon();
    UpdateText();
    UpdateGameObject();
}

void BaseToggleButton::UpdateColor()
{
    if (useColor && buttonIcon)
        buttonIcon->SetColor(ToggleState() ? enabledColor : disabledColor);
}

void BaseToggleButton::UpdateIcon()
{
    // Needs both sprites, so a toggle never puts an empty one on the image.
    if (useIcon && buttonIcon && enabledIcon && disabledIcon)
        buttonIcon->SetSprite(ToggleState() ? enabledIcon : disabledIcon);
}

void BaseToggleButton::UpdateText()
{
    if (buttonText && useText)
        buttonText->SetText(ToggleState() ? enabledText : disabledText);
}

void BaseToggleButton::UpdateGameObject()
{
    if (!useGameObject || !enabledGameObject || !disabledGameObject)
        return;
    const bool isOn = ToggleState();
    enabledGameObject->SetActive(isOn);
    disabledGameObject->SetActive(!isOn);
}

void BaseToggleButton::OnPointerClick(Engine::Ui::PointerEventData& /*eventData*/)
{
    Click();
    OnToggle();
}

void BaseToggleButton::PlaySound()
{
    if (!IsInteractable())
        PlayButtonSound(Names::ButtonInactive);
    else
        PlayButtonSound(ToggleState() ? Names::ButtonEnabled : Names::ButtonDisabled);
}

void BaseToggleButton::RaiseStateEvent()
{
    if (ToggleState())
        onToggleOnEvent.Raise();
    else
        onToggleOffEvent.Raise();
}

} // namespace Orvane::ButtonSystem
