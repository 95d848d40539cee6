#pragma once

/// The contract between a panel and the animations that give its appearance a look.
///
/// A panel calls `Initialize` once with itself, and then starts `Appear` or `Disappear`, which set their direction's
/// flag before they return; the flag turns false when the animation has ended. An absent delay or duration stands for
/// the extension's own value.

#include "platform/object/Ref.h"

#include <optional>

namespace Engine::Ui {
class CanvasGroup;
class RectTransform;
} // namespace Engine::Ui

namespace Orvane::PanelSystem {

class IPanel;

class IPanelExtension {
public:
    virtual ~IPanelExtension() = default;

    virtual Engine::Ref<IPanel> Panel() const = 0;
    virtual Engine::Ref<Engine::Ui::CanvasGroup> GetCanvasGroup() const = 0;
    virtual Engine::Ref<Engine::Ui::RectTransform> GetRectTransform() const = 0;
    /// The id of every tween the extension runs.
    virtual int InstanceID() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsAppearing() const = 0;
    virtual bool IsDisappearing() const = 0;
    virtual float AppearDuration() const = 0;
    virtual float DisappearDuration() const = 0;
    virtual float AppearDelay() const = 0;
    virtual float DisappearDelay() const = 0;

    virtual void Initialize(Engine::Ref<IPanel> panel) = 0;
    virtual void Appear(std::optional<float> delay, std::optional<float> duration) = 0;
    virtual void Disappear(std::optional<float> delay, std::optional<float> duration) = 0;
};

} // namespace Orvane::PanelSystem
