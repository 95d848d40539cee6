#pragma once

/// The base of the animations that give a panel's appearance its look. Each runs one tween sequence per start, with
/// the extension's instance id as the id of everything it animates, so that the next start can stop it.

#include "interface/panels/IPanelExtension.h"
#include "platform/scene/GameObject.h"

namespace Orvane::PanelSystem {

class BasePanelExtension : public Engine::Component, public IPanelExtension {
public:
    Engine::Ref<IPanel> Panel() const final { return _panel; }
    Engine::Ref<Engine::Ui::CanvasGroup> GetCanvasGroup() const final { return _canvasGroup; }
    Engine::Ref<Engine::Ui::RectTransform> GetRectTransform() const final { return _rectTransform; }
    int InstanceID() const final { return Component::InstanceID(); }
    bool IsInitialized() const final { return _isInitialized; }
    bool IsAppearing() const final { return _isAppearing; }
    bool IsDisappearing() const final { return _isDisappearing; }

    /// Every extension answers with its own authored values; the setters write values that none of them reads.
    float AppearDuration() const override { return _appearDuration; }
    float DisappearDuration() const override { return _disappearDuration; }
    float AppearDelay() const override { return _appearDelay; }
    float DisappearDelay() const override { return _disappearDelay; }
    virtual void SetAppearDelay(float delay) { _appearDelay = delay; }
    virtual void SetDisappearDelay(float delay) { _disappearDelay = delay; }
    virtual void SetAppearDuration(float duration) { _appearDuration = duration; }
    virtual void SetDisappearDuration(float duration) { _disappearDuration = duration; }

    /// Once: a later call, even with another panel, changes nothing. Without a panel, the nearest one at or above the
    /// extension's object is the owner.
    void Initialize(Engine::Ref<IPanel> panel) final;

protected:
    /// What the extension looks like before its first start.
    virtual void ApplyStartLook() = 0;

    /// Stops the running animation of either direction where it is and marks the new direction as running. The
    /// interrupted direction's flag is cleared here, since its sequence will not reach its end.
    void BeginDirection(bool isAppearing);
    /// Clears the flag of that direction: the last step of its sequence.
    void EndDirection(bool isAppearing);

private:
    Engine::Ref<IPanel> _panel;
    Engine::Ref<Engine::Ui::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Ui::RectTransform> _rectTransform;
    bool _isInitialized = false;
    bool _isAppearing = false;
    bool _isDisappearing = false;
    float _appearDelay = 0;
    float _disappearDelay = 0;
    float _appearDuration = 0;
    float _disappearDuration = 0;
};

} // namespace Orvane::PanelSystem
