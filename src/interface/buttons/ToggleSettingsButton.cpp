/*
 * Opens and closes the drawer by a click, a call or a timer. OpenSettings and CloseSettings change
 * the state, start the animation and look after the timer; a click goes through them too, and adds
 * the feedback and the state's event.
 */
#include "interface/buttons/ToggleSettingsButton.h"

#include "platform/Tween.h"

namespace Orvane::ButtonSystem {

void ToggleSettingsButton::OpenSettings()
{
    // The turn is relative, so opens and closes must alternate: -180 and then 180 brings the icon
    // back to where it was.
    if (ToggleState())
        return;
    SetToggleState(true);
    Animate(-180, maxSize);
    UpdateButton();
    _autoClose = StartRoutine(CRAutoClose());
}

void ToggleSettingsButton::CloseSettings()
{
    if (!ToggleState())
        return;
    SetToggleState(false);
    Animate(180, minSize);
    UpdateButton();
    // Ends the wait, so that a timer from this open cannot cut short the next one.
    _autoClose.Stop();
}

void ToggleSettingsButton::OnPointerClick(Engine::Ui::PointerEventData& /*eventData*/)
{
    if (ToggleState())
        CloseSettings();
    else
        OpenSettings();
    Click();
    RaiseStateEvent();
    UpdateButton();
}

void ToggleSettingsButton::Animate(float degrees, Engine::Vector2 size)
{
    if (iconTransform)
        Engine::Tweens::LocalRotate(iconTransform->GetTransform(), {0, 0, degrees}, animDuration).SetRelative();
    if (parentTransform) {
        Engine::Ui::RectTransform& drawer = *parentTransform;
        Engine::Tweens::Property(drawer, &Engine::Ui::RectTransform::SizeDelta,
                                 &Engine::Ui::RectTransform::SetSizeDelta, size, animDuration)
            .SetSnapping();
    }
}

Engine::Task ToggleSettingsButton::CRAutoClose()
{
    co_await Engine::Seconds(autoCloseWaitTime);
    CloseSettings();
}

} // namespace Orvane::ButtonSystem
