#pragma once

/// A button that is a two-state switch. Each click flips the state, raises the event of the new one and shows it: in
/// the icon's colour or sprite, in an "ON"/"OFF" label, or by showing one of two objects.

#include "interface/buttons/BaseButton.h"

#include <memory>

namespace Orvane::ButtonSystem {

class BaseToggleButton : public BaseButton {
public:
    /// Authored.
    Engine::Ref<Engine::Ui::Image> buttonIcon;
    Engine::Ref<Engine::Ui::Text> buttonText;
    bool useColor = false;
    Engine::Color enabledColor{1, 1, 1, 1};
    Engine::Color disabledColor{1, 1, 1, 0.2f};
    bool useIcon = false;
    std::shared_ptr<const Engine::Ui::Sprite> enabledIcon;
    std::shared_ptr<const Engine::Ui::Sprite> disabledIcon;
    bool useText = false;
    std::string enabledText = "ON";
    std::string disabledText = "OFF";
    bool useGameObject = false;
    Engine::Ref<Engine::GameObject> enabledGameObject;
    Engine::Ref<Engine::GameObject> disabledGameObject;
    Engine::Event<> onToggleOnEvent;
    Engine::Event<> onToggleOffEvent;

    /// The stored state, unless a subclass reads its switch from elsewhere.
    virtual bool ToggleState() const { return _toggleState; }
    virtual void SetToggleState(bool value) { _toggleState = value; }

    Engine::Event<>& OnToggleOnEvent() { return onToggleOnEvent; }
    Engine::Event<>& OnToggleOffEvent() { return onToggleOffEvent; }

    /// Hints for authoring: a look is asked for that has nothing to show on.
    bool IsButtonIconRequired() const { return (useIcon || useColor) && !buttonIcon; }
    bool IsButtonTextRequired() const { return useText && !buttonText; }

    /// Sets the state, shows only the parts of the look that are in use, and shows the state on them.
    virtual void Initialize(bool toggleState);
    /// Flips the stored state, raises the event of the state as read afterwards, and shows it.
    virtual void OnToggle();
    virtual void UpdateButton();
    virtual void UpdateColor();
    virtual void UpdateIcon();
    virtual void UpdateText();
    virtual void UpdateGameObject();

    /// The click of a button, then the flip, which happens even when the button is not interactable.
    void OnPointerClick(Engine::Ui::PointerEventData& eventData) override;
    /// Names the state as it reads now: "ButtonEnabled" or "ButtonDisabled".
    void PlaySound() override;

protected:
    void RaiseStateEvent();

private:
    bool _toggleState = false;
};

} // namespace Orvane::ButtonSystem
