/*
 * Passes pointer events on to sounds, haptics and the button's own events. Press and release are
 * handled directly, while a click goes through `Click`, which calls the virtual feedback methods
 * so that a subclass can replace any of them. Whether the button is interactable is not stored
 * here: it is read from the UI button each time, through `GetButton`.
 */
#include "interface/buttons/BaseButton.h"

#include "core/registry/Vyra.h"
#include "interface/sound/SoundService.h"
#include "interface/sound/SoundType.h"
#include "platform/Haptics.h"
#include "platform/object/TypeName.h"

namespace Orvane::ButtonSystem {

namespace Names = SoundSystem::SoundType::Common;

void PlayButtonSound(std::string_view name)
{
    // Without a registered sound service the call is silent, so buttons also work in a scene that
    // has none.
    if (Vyra::HasService<SoundSystem::SoundService>())
        Vyra::GetService<SoundSystem::SoundService>()->Play(name);
}

std::string BaseButton::Description() const
{
    // `typeid` of the dereferenced object gives the class it really is, so a subclass is logged
    // under its own name.
    return description.empty() ? Engine::TypeName(typeid(*this)) : description;
}

bool BaseButton::IsInteractable() const
{
    return GetButton().Interactable();
}

void BaseButton::SetIsInteractable(bool value)
{
    GetButton().SetInteractable(value);
}

void BaseButton::OnPointerClick(Engine::Ui::PointerEventData& /*eventData*/)
{
    Click();
}

void BaseButton::OnPointerDown(Engine::Ui::PointerEventData& /*eventData*/)
{
    // Press and release do not ask whether the button is interactable; their sounds and events
    // come either way.
    if (playDownSound)
        PlayButtonSound(Names::ButtonDown);
    onPointerDownEvent.Raise();
}

void BaseButton::OnPointerUp(Engine::Ui::PointerEventData& /*eventData*/)
{
    if (playUpSound)
        PlayButtonSound(Names::ButtonUp);
    onPointerUpEvent.Raise();
}

void BaseButton::SetActive(bool isActive)
{
    GetGameObject().SetActive(isActive);
}

void BaseButton::SetInteractable(bool isInteractable)
{
    SetIsInteractable(isInteractable);
}

void BaseButton::PlaySound()
{
    PlayButtonSound(IsInteractable() ? Names::ButtonTap : Names::ButtonInactive);
}

void BaseButton::TriggerHaptic()
{
    Engine::Haptics::Pulse(IsInteractable() ? Engine::HapticKind::Selection : Engine::HapticKind::Warning);
}

void BaseButton::LogEvent()
{
    Engine::Log::Info("Button clicked: " + Description());
}

void BaseButton::OnAttach()
{
    GetGameObject().GetOrAddComponent<Engine::Ui::Button>();
}

void BaseButton::Awake()
{
    GetButton();
}

void BaseButton::Click()
{
    // Sound and pulse must stay above the check below, since they are also the feedback for a
    // button that is not interactable. The event comes last, so a handler that disables the button
    // does not change the feedback of this click.
    if (playClickSound)
        PlaySound();
    if (triggerHaptic)
        TriggerHaptic();
    if (!IsInteractable())
        return;
    if (logEvent)
        LogEvent();
    onPointerClickEvent.Raise();
}

Engine::Ui::Button& BaseButton::GetButton() const
{
    // Looked up on first use and then kept; `_button` is mutable because const getters come
    // through here.
    if (!_button)
        _button = GetGameObject().GetOrAddComponent<Engine::Ui::Button>();
    return *_button;
}

} // namespace Orvane::ButtonSystem
