#pragma once

/// The base of every panel: one appear and one disappear routine that run over several frames, call the hooks of the
/// subclass and the four callbacks, hand the call on to the child panels and the animation extensions, and report the
/// new state only when all of them have finished. The panel animates nothing itself.
///
/// A panel enters the panel registry when it is created and leaves it when it is destroyed.

#include "interface/panels/IPanel.h"
#include "interface/panels/IPanelExtension.h"
#include "platform/Tasks.h"
#include "platform/scene/GameObject.h"

namespace Orvane::PanelSystem {

class BasePanelExtension;

class BasePanel : public Engine::Component, public virtual IPanel {
public:
    /// Authored.
    std::vector<Engine::Ref<BasePanel>> panels;
    /// Extensions on other objects; those on the panel's own object are found without being listed.
    std::vector<Engine::Ref<BasePanelExtension>> extensions;
    bool centerOnCamera = false;

    bool IsInitialized() const final { return _isInitialized; }
    bool IsVisible() const final { return _isVisible; }
    bool IsAppearing() const final { return _isAppearing; }
    bool IsDisappearing() const final { return _isDisappearing; }

    Engine::Ref<Engine::Ui::Canvas> GetCanvas() const final { return _canvas; }
    Engine::Ref<Engine::Ui::CanvasGroup> GetCanvasGroup() const final { return _canvasGroup; }
    Engine::Ref<Engine::Ui::RectTransform> GetRectTransform() const final { return _rectTransform; }
    const std::vector<Engine::Ref<IPanel>>& Panels() const final { return _panels; }
    const std::vector<Engine::Ref<IPanelExtension>>& Extensions() const final { return _extensions; }

    const PanelCallback& OnPreAppear() const final { return _onPreAppear; }
    void SetOnPreAppear(PanelCallback callback) final { _onPreAppear = std::move(callback); }
    const PanelCallback& OnPostAppear() const final { return _onPostAppear; }
    void SetOnPostAppear(PanelCallback callback) final { _onPostAppear = std::move(callback); }
    const PanelCallback& OnPreDisappear() const final { return _onPreDisappear; }
    void SetOnPreDisappear(PanelCallback callback) final { _onPreDisappear = std::move(callback); }
    const PanelCallback& OnPostDisappear() const final { return _onPostDisappear; }
    void SetOnPostDisappear(PanelCallback callback) final { _onPostDisappear = std::move(callback); }

    /// Ignored while an appear runs. One that starts while a disappear runs ends that disappear where it is.
    void Appear() final { Appear(std::nullopt, std::nullopt); }
    void Appear(float duration) final { Appear(std::nullopt, duration); }
    void AppearDelayed(float delay) final { Appear(delay, std::nullopt); }
    void Appear(std::optional<float> delay, std::optional<float> duration) final;
    /// Ignored while a disappear runs. One that starts while an appear runs ends that appear where it is.
    void Disappear() final { Disappear(std::nullopt, std::nullopt); }
    void Disappear(float duration) final { Disappear(std::nullopt, duration); }
    void DisappearDelayed(float delay) final { Disappear(delay, std::nullopt); }
    void Disappear(std::optional<float> delay, std::optional<float> duration) final;

    void SetActive(bool isActive) final;
    void SetInteractable(bool isInteractable) final;

    /// Adds the canvas, the canvas group and the rectangle that every panel needs.
    void OnAttach() override;
    /// A subclass that replaces these calls them first.
    void Awake() override;
    void OnDestroy() override;

protected:
    /// Hooks for subclasses; the base bodies do nothing, and the progress routines wait one frame.
    virtual void Initialize() {}
    virtual void PreAppear() {}
    virtual Engine::Task CRAppearProgress();
    virtual void PostAppear() {}
    virtual void PreDisappear() {}
    virtual Engine::Task CRDisappearProgress();
    virtual void PostDisappear() {}

    void InternalInitialize();
    void SetCanvasState(bool isEnabled);
    void SetBlocksRaycasts(bool blocksRaycasts);

    Engine::Task CRAppear(std::optional<float> delay, std::optional<float> duration);
    Engine::Task CRDisappear(std::optional<float> delay, std::optional<float> duration);

private:
    bool AnyExtension(bool (IPanelExtension::*isBusy)() const) const;
    bool AnyChild(bool (IPanel::*isBusy)() const) const;

    bool _isInitialized = false;
    bool _isVisible = false;
    bool _isAppearing = false;
    bool _isDisappearing = false;

    Engine::Ref<Engine::Ui::Canvas> _canvas;
    Engine::Ref<Engine::Ui::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Ui::RectTransform> _rectTransform;
    std::vector<Engine::Ref<IPanel>> _panels;
    std::vector<Engine::Ref<IPanelExtension>> _extensions;

    PanelCallback _onPreAppear;
    PanelCallback _onPostAppear;
    PanelCallback _onPreDisappear;
    PanelCallback _onPostDisappear;

    // Kept only so that a call of the other direction can end the routine it interrupts.
    Engine::TaskHandle _appearRoutine;
    Engine::TaskHandle _disappearRoutine;
};

} // namespace Orvane::PanelSystem
