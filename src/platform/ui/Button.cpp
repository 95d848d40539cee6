/*
 * Raises the click event for taps and direct presses while active, enabled and interactable.
 */
#include "platform/ui/Button.h"

namespace Engine::Ui {

void Button::Press()
{
    if (IsActiveAndEnabled() && IsInteractable())
        _onClick.Raise();
}

void Button::OnPointerClick(PointerEventData& /*eventData*/)
{
    Press();
}

} // namespace Engine::Ui
