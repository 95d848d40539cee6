#pragma once

/// An extension that animates one value of its object with a single tween per direction, from wherever the value is
/// to that direction's end value: the fade, the size and the scale.

#include "interface/panels/extensions/BasePanelExtension.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Orvane::PanelSystem {

class TweenPanelExtension : public BasePanelExtension {
public:
    /// Authored.
    float appearDelay = 0;
    float disappearDelay = 0;
    float appearDuration = 0.25f;
    float disappearDuration = 0.25f;
    Engine::Ease appearEase = Engine::Ease::Linear;
    Engine::Ease disappearEase = Engine::Ease::Linear;

    float AppearDuration() const final { return appearDuration; }
    float DisappearDuration() const final { return disappearDuration; }
    float AppearDelay() const final { return appearDelay; }
    float DisappearDelay() const final { return disappearDelay; }

    void Appear(std::optional<float> delay, std::optional<float> duration) final;
    void Disappear(std::optional<float> delay, std::optional<float> duration) final;

    /// Adds the canvas group and the rectangle that the animated values belong to.
    void OnAttach() override;

protected:
    /// The direction's tween from the current value to its end value; an empty tween when there is nothing to move.
    virtual Engine::Tween Animate(bool isAppearing, float seconds) = 0;

private:
    void Play(bool isAppearing, float delay, float duration);
};

} // namespace Orvane::PanelSystem
