#pragma once

/// The base of every framework popup: made from a template by the popup handler, it scales in with a little
/// overshoot while its background fades in, and tells the handler through the signal bus when it closes.

#include "platform/injection/Container.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/tasks/Task.h"

namespace Engine::Ui {
class Image;
} // namespace Engine::Ui

namespace Orvane::Framework::Popup {

class VyraPopup : public Engine::Component, public Engine::Injection::Injected<VyraPopup> {
public:
    /// Makes popups from templates, injected.
    class Factory {
    public:
        virtual ~Factory() = default;
        virtual VyraPopup& Create(const Engine::Template<VyraPopup>& popupTemplate, Engine::Transform& parent) = 0;
    };

    void Construct(Engine::Injection::SignalBus& signalBus) { _signalBus = &signalBus; }

    /// What a popup fills in once it has started.
    virtual void Init() {}

    /// Scales the content in over `animationDuration` seconds and fades the background in over 0.2.
    void Show(float animationDuration);
    /// Tells the handler, stops the animations and destroys the popup at once.
    void Close();
    void OnFadeUpdate(float newAlpha);

    static float EaseOutSine(float start, float end, float value);
    static float EaseOutBack(float start, float end, float value);

    void Start() override;

    /// May be empty.
    Engine::Ref<Engine::Ui::Image> background;
    /// What scales in; the popup's own object when empty.
    Engine::Ref<Engine::GameObject> popupContent;

protected:
    Engine::Injection::SignalBus* _signalBus = nullptr;

private:
    Engine::GameObject& Content();
    Engine::Task Scale(Engine::Vector3 from, Engine::Vector3 to, float duration);
    Engine::Task Fade(float from, float to, float duration);
};

/// Fired on the signal bus when a popup closes.
class VyraPopupOnCloseSignal {
public:
    explicit VyraPopupOnCloseSignal(VyraPopup& vyraPopup) : _vyraPopup(&vyraPopup) {}

    VyraPopup& GetVyraPopup() const { return *_vyraPopup; }
    void SetVyraPopup(VyraPopup& vyraPopup) { _vyraPopup = &vyraPopup; }

private:
    VyraPopup* _vyraPopup;
};

/// Makes popups through the container, so that each is injected before it wakes.
class VyraPopupFactory final : public VyraPopup::Factory {
public:
    void Construct(Engine::Injection::Container& container) { _container = &container; }

    VyraPopup& Create(const Engine::Template<VyraPopup>& popupTemplate, Engine::Transform& parent) override;

private:
    Engine::Injection::Container* _container = nullptr;
};

} // namespace Orvane::Framework::Popup
