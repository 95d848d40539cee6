#pragma once

/// The game's standard feedback for a button of the interface toolkit: a sound, a haptic pulse and a log line on each
/// click, sounds on press and release, and three events for whatever the button is for. A click on a button that is
/// not interactable still sounds "inactive" and gives a warning pulse, but is neither logged nor raised.

#include "platform/Ui.h"
#include "platform/object/Event.h"

#include <string>
#include <string_view>

namespace Orvane::ButtonSystem {

class BaseButton : public Engine::Component,
                   public Engine::Ui::IPointerClickHandler,
                   public Engine::Ui::IPointerDownHandler,
                   public Engine::Ui::IPointerUpHandler {
public:
    /// Authored.
    std::string description;
    bool playClickSound = true;
    bool playDownSound = true;
    bool playUpSound = true;
    bool triggerHaptic = true;
    bool logEvent = true;
    Engine::Event<> onPointerClickEvent;
    Engine::Event<> onPointerDownEvent;
    Engine::Event<> onPointerUpEvent;

    /// The authored description, else the class's own name.
    std::string Description() const;
    /// The UI button's own flag.
    bool IsInteractable() const;
    void SetIsInteractable(bool value);

    Engine::Event<>& OnPointerClickEvent() { return onPointerClickEvent; }
    Engine::Event<>& OnPointerDownEvent() { return onPointerDownEvent; }
    Engine::Event<>& OnPointerUpEvent() { return onPointerUpEvent; }

    void OnPointerClick(Engine::Ui::PointerEventData& eventData) override;
    void OnPointerDown(Engine::Ui::PointerEventData& eventData) override;
    void OnPointerUp(Engine::Ui::PointerEventData& eventData) override;

    /// Shows or hides the button's object.
    virtual void SetActive(bool isActive = true);
    virtual void SetInteractable(bool isInteractable = true);
    virtual void PlaySound();
    virtual void TriggerHaptic();
    virtual void LogEvent();

    /// A button needs a UI button on its object.
    void OnAttach() override;
    /// A subclass that replaces this calls it first.
    void Awake() override;

protected:
    /// Sound, pulse, and for an interactable button the log line and the click event.
    void Click();

    Engine::Ui::Button& GetButton() const;

private:
    mutable Engine::Ref<Engine::Ui::Button> _button;
};

/// Plays an effect through the sound service, if there is one.
void PlayButtonSound(std::string_view name);

} // namespace Orvane::ButtonSystem
