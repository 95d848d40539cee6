#pragma once

/// What every element of the screen that shows and hides as a unit offers: menus, popups, feedback labels, tutorials,
/// the loading screen and the currency counter.

#include "platform/object/Ref.h"

#include <functional>
#include <optional>
#include <vector>

namespace Engine::Ui {
class Canvas;
class CanvasGroup;
class RectTransform;
} // namespace Engine::Ui

namespace Orvane::PanelSystem {

class IPanelExtension;

/// One value, not a list: a listener combines itself with the current callback and sets the result.
using PanelCallback = std::function<void()>;

class IPanel {
public:
    virtual ~IPanel() = default;

    virtual bool IsInitialized() const = 0;
    /// True only once an appear has completely finished, false only once a disappear has.
    virtual bool IsVisible() const = 0;
    virtual bool IsAppearing() const = 0;
    virtual bool IsDisappearing() const = 0;

    virtual Engine::Ref<Engine::Ui::Canvas> GetCanvas() const = 0;
    virtual Engine::Ref<Engine::Ui::CanvasGroup> GetCanvasGroup() const = 0;
    virtual Engine::Ref<Engine::Ui::RectTransform> GetRectTransform() const = 0;
    /// The child panels, which appear and disappear with this one.
    virtual const std::vector<Engine::Ref<IPanel>>& Panels() const = 0;
    virtual const std::vector<Engine::Ref<IPanelExtension>>& Extensions() const = 0;

    virtual const PanelCallback& OnPreAppear() const = 0;
    virtual void SetOnPreAppear(PanelCallback callback) = 0;
    virtual const PanelCallback& OnPostAppear() const = 0;
    virtual void SetOnPostAppear(PanelCallback callback) = 0;
    virtual const PanelCallback& OnPreDisappear() const = 0;
    virtual void SetOnPreDisappear(PanelCallback callback) = 0;
    virtual const PanelCallback& OnPostDisappear() const = 0;
    virtual void SetOnPostDisappear(PanelCallback callback) = 0;

    /// An absent delay or duration leaves each extension to its own.
    virtual void Appear() = 0;
    virtual void Appear(float duration) = 0;
    virtual void AppearDelayed(float delay) = 0;
    virtual void Appear(std::optional<float> delay, std::optional<float> duration) = 0;
    virtual void Disappear() = 0;
    virtual void Disappear(float duration) = 0;
    virtual void DisappearDelayed(float delay) = 0;
    virtual void Disappear(std::optional<float> delay, std::optional<float> duration) = 0;

    virtual void SetActive(bool isActive) = 0;
    virtual void SetInteractable(bool isInteractable) = 0;
};

} // namespace Orvane::PanelSystem
