#pragma once

/// The look of a sliding switch for a toggle on the same object: a knob that slides between two markers over a
/// background that changes colour, and an "on" and an "off" label that cross-fade. It follows the toggle's events
/// while it is enabled.

#include "core/extensions/IntegerExtensions.h"
#include "interface/buttons/BaseToggleButton.h"

namespace Orvane::ButtonSystem {

class CustomToggleButtonBehaviour final : public Engine::Component {
public:
    /// Authored.
    Engine::Ref<Engine::Transform> ball;
    Engine::Ref<Engine::Ui::Image> background;
    Engine::Ref<Engine::Transform> ballOnPosition;
    Engine::Ref<Engine::Transform> ballOffPosition;
    Engine::Ref<Engine::Ui::Text> onText;
    Engine::Ref<Engine::Ui::Text> offText;
    Engine::Color onBackgroundColor = IntegerExtensions::ToColor(0xEAFAE7FFu);
    Engine::Color offBackgroundColor = IntegerExtensions::ToColor(0xF3F3F3FFu);

    /// Animated, after `delay` seconds.
    void SetOn(float duration = 0.2f, float delay = 0.05f);
    void SetOff(float duration = 0.2f, float delay = 0.05f);
    /// At once.
    void Initialize(bool toggleState);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Slide(bool isOn, float duration, float delay);

    Engine::Ref<BaseToggleButton> _baseToggleButton;
};

} // namespace Orvane::ButtonSystem
