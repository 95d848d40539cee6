/*
 * Drives the look from the toggle found on the same object. Start puts each part in place at once;
 * after that the toggle's two events lead through SetOn and SetOff to Slide, which animates to the
 * same end values. A part that is not authored is skipped, so a switch may have only some of them.
 */
#include "interface/buttons/CustomToggleButtonBehaviour.h"

#include "core/extensions/GraphicExtensions.h"
#include "platform/Tween.h"

namespace Orvane::ButtonSystem {

namespace {

Engine::Tween Fade(Engine::Ui::Text& label, float alpha, float duration)
{
    // Both lambdas keep a reference to the label, so it has to outlive the tween.
    return Engine::Tweens::To(
        label, [&label] { return label.Alpha(); }, [&label](float value) { GraphicExtensions::SetAlpha(label, value); },
        alpha, duration);
}

} // namespace

void CustomToggleButtonBehaviour::SetOn(float duration, float delay)
{
    Slide(true, duration, delay);
}

void CustomToggleButtonBehaviour::SetOff(float duration, float delay)
{
    Slide(false, duration, delay);
}

void CustomToggleButtonBehaviour::Initialize(bool toggleState)
{
    // Slide picks its targets by the same rule; a change here has to be made there too, or the
    // switch looks different after a click than after a start.
    const Engine::Ref<Engine::Transform>& marker = toggleState ? ballOnPosition : ballOffPosition;
    if (ball && marker)
        ball->SetLocalPosition(marker->LocalPosition());
    if (background)
        background->SetColor(toggleState ? onBackgroundColor : offBackgroundColor);
    if (onText)
        GraphicExtensions::SetAlpha(*onText, toggleState ? 1.f : 0.f);
    if (offText)
        GraphicExtensions::SetAlpha(*offText, toggleState ? 0.f : 1.f);
}

void CustomToggleButtonBehaviour::Awake()
{
    _baseToggleButton = GetComponent<BaseToggleButton>();
}

void CustomToggleButtonBehaviour::OnEnable()
{
    if (!_baseToggleButton)
        return;
    // The component is the key of the subscription, by which OnDisable takes it back.
    _baseToggleButton->OnToggleOnEvent().Subscribe(*this, [this] { SetOn(0.2f, 0.05f); });
    _baseToggleButton->OnToggleOffEvent().Subscribe(*this, [this] { SetOff(0.2f, 0.05f); });
}

void CustomToggleButtonBehaviour::Start()
{
    if (_baseToggleButton)
        Initialize(_baseToggleButton->ToggleState());
}

void CustomToggleButtonBehaviour::OnDisable()
{
    if (!_baseToggleButton)
        return;
    // The handlers hold this object. A flip made while it is disabled does not reach it.
    _baseToggleButton->OnToggleOnEvent().Unsubscribe(*this);
    _baseToggleButton->OnToggleOffEvent().Unsubscribe(*this);
}

void CustomToggleButtonBehaviour::Slide(bool isOn, float duration, float delay)
{
    if (background) {
        Engine::Ui::Image& image = *background;
        Engine::Tweens::Property(image, &Engine::Ui::Graphic::GetColor, &Engine::Ui::Graphic::SetColor,
                                 isOn ? onBackgroundColor : offBackgroundColor, duration)
            .SetDelay(delay);
    }
    const Engine::Ref<Engine::Transform>& marker = isOn ? ballOnPosition : ballOffPosition;
    if (ball && marker)
        Engine::Tweens::LocalMove(*ball, marker->LocalPosition(), duration)
            .SetEase(Engine::Ease::OutCubic)
            .SetDelay(delay);
    // The labels take 0.65 of the slide's time: with 0.2 s and a delay of 0.05 s they are done at
    // 0.18 s, the knob at 0.25 s.
    if (onText)
        Fade(*onText, isOn ? 1.f : 0.f, 0.65f * duration).SetDelay(delay);
    if (offText)
        Fade(*offText, isOn ? 0.f : 1.f, 0.65f * duration).SetDelay(delay);
}

} // namespace Orvane::ButtonSystem
