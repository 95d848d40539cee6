/*
 * Runs a panel's appearing and disappearing as routines that start its children and extensions
 * together, wait until none of them is busy, and then change the visible state. `_isAppearing` and
 * `_isDisappearing` guard the two: a repeated request is ignored, and the opposite one stops the
 * running routine. The canvas goes on before anything animates and off after everything has ended.
 * Hooks and callbacks run at both ends of each routine.
 */
#include "interface/panels/BasePanel.h"

#include "core/registry/Vyra.h"
#include "interface/panels/PanelService.h"
#include "interface/panels/extensions/BasePanelExtension.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Orvane::PanelSystem {

using Engine::NextFrame;
using Engine::Ref;
using Engine::Task;
using Engine::While;

// Provides the three components that `InternalInitialize` looks up later; ones already on the
// object are kept.
void BasePanel::OnAttach()
{
    Engine::GameObject& object = GetGameObject();
    object.GetOrAddComponent<Engine::Ui::RectTransform>();
    object.GetOrAddComponent<Engine::Ui::Canvas>();
    object.GetOrAddComponent<Engine::Ui::CanvasGroup>();
}

void BasePanel::Awake()
{
    // Set up before registering, so whoever finds the panel through the service gets one with its
    // lists and components in place.
    InternalInitialize();
    if (const Ref<PanelService> service = Vyra::GetService<PanelService>())
        service->Add(*this);
}

void BasePanel::OnDestroy()
{
    // When scenes unload, the registry may already be gone.
    if (Vyra::HasService<PanelService>())
        Vyra::GetService<PanelService>()->Remove(*this);
}

void BasePanel::InternalInitialize()
{
    // The flag is raised only at the end of the setup, so `Initialize` and the extensions' own
    // start must not call back into this method.
    if (_isInitialized)
        return;
    _canvas = GetComponent<Engine::Ui::Canvas>();
    _canvasGroup = GetComponent<Engine::Ui::CanvasGroup>();
    _rectTransform = GetComponent<Engine::Ui::RectTransform>();

    _panels.clear();
    for (const Ref<BasePanel>& child : panels)
        _panels.emplace_back(child.Get());

    // An extension that is both on the object and listed is started twice, the second start replacing the first.
    _extensions = GetGameObject().GetComponents<IPanelExtension>();
    for (const Ref<BasePanelExtension>& extension : extensions)
        _extensions.emplace_back(extension.Get());
    for (const Ref<IPanelExtension>& extension : _extensions) {
        if (extension)
            extension->Initialize(Ref<IPanel>(this));
    }

    if (centerOnCamera && _rectTransform)
        _rectTransform->SetAnchoredPosition({0, 0});
    Initialize();
    _isInitialized = true;
}

void BasePanel::SetCanvasState(bool isEnabled)
{
    if (_canvas)
        _canvas->SetEnabled(isEnabled);
}

void BasePanel::SetBlocksRaycasts(bool blocksRaycasts)
{
    if (_canvasGroup)
        _canvasGroup->SetBlocksRaycasts(blocksRaycasts);
}

void BasePanel::SetActive(bool isActive)
{
    GetGameObject().SetActive(isActive);
}

void BasePanel::SetInteractable(bool isInteractable)
{
    if (_canvasGroup)
        _canvasGroup->SetInteractable(isInteractable);
}

void BasePanel::Appear(std::optional<float> delay, std::optional<float> duration)
{
    // The first request's delay and duration stand. A panel that is already visible is not stopped
    // here and runs the whole routine again.
    if (_isAppearing)
        return;
    // The later call wins: the interrupted routine would otherwise wait for extensions that no longer run.
    if (_isDisappearing) {
        _disappearRoutine.Stop();
        _isDisappearing = false;
    }
    _appearRoutine = StartRoutine(CRAppear(delay, duration));
}

void BasePanel::Disappear(std::optional<float> delay, std::optional<float> duration)
{
    if (_isDisappearing)
        return;
    // The stopped routine never reaches its end, so `_isVisible` keeps its former value and the
    // post-appear hook and callback do not run.
    if (_isAppearing) {
        _appearRoutine.Stop();
        _isAppearing = false;
    }
    _disappearRoutine = StartRoutine(CRDisappear(delay, duration));
}

// The step for a panel's own animation: `CRAppear` waits for it before it looks at extensions and
// children. By default it takes one frame.
Task BasePanel::CRAppearProgress()
{
    co_await NextFrame();
}

Task BasePanel::CRDisappearProgress()
{
    co_await NextFrame();
}

// Takes the query as a member pointer, so appearing and disappearing share one loop; the call
// still reaches the extension's override. Empty entries are skipped, so a destroyed extension
// cannot hold up the wait.
bool BasePanel::AnyExtension(bool (IPanelExtension::*isBusy)() const) const
{
    for (const Ref<IPanelExtension>& extension : _extensions) {
        if (extension && ((*extension).*isBusy)())
            return true;
    }
    return false;
}

bool BasePanel::AnyChild(bool (IPanel::*isBusy)() const) const
{
    for (const Ref<IPanel>& child : _panels) {
        if (child && ((*child).*isBusy)())
            return true;
    }
    return false;
}

Task BasePanel::CRAppear(std::optional<float> delay, std::optional<float> duration)
{
    SetCanvasState(true);
    SetBlocksRaycasts(true);
    PreAppear();
    if (_onPreAppear)
        _onPreAppear();
    // From here on a second `Appear` is ignored and a `Disappear` stops this routine; the hooks
    // above run before that holds.
    _isAppearing = true;

    // Copies: a child or an extension may change the lists.
    const std::vector<Ref<IPanel>> children = _panels;
    for (const Ref<IPanel>& child : children) {
        if (child)
            child->Appear(delay, duration);
    }
    const std::vector<Ref<IPanelExtension>> animations = _extensions;
    for (const Ref<IPanelExtension>& extension : animations) {
        if (extension)
            extension->Appear(delay, duration);
    }

    // Gives children and extensions a frame to report themselves busy before they are polled. With
    // the default progress step, a panel with neither becomes visible after two frames.
    co_await NextFrame();
    co_await CRAppearProgress();
    // Polls the current lists, not the copies above, so an extension or child added meanwhile is
    // waited for too.
    co_await While([this] { return AnyExtension(&IPanelExtension::IsAppearing); });
    co_await While([this] { return AnyChild(&IPanel::IsAppearing); });

    // The state is settled before the callbacks, so a `Disappear` called from one starts normally
    // instead of stopping this routine.
    _isVisible = true;
    _isAppearing = false;
    if (_onPostAppear)
        _onPostAppear();
    PostAppear();
}

Task BasePanel::CRDisappear(std::optional<float> delay, std::optional<float> duration)
{
    PreDisappear();
    if (_onPreDisappear)
        _onPreDisappear();
    _isDisappearing = true;

    const std::vector<Ref<IPanel>> children = _panels;
    for (const Ref<IPanel>& child : children) {
        if (child)
            child->Disappear(delay, duration);
    }
    const std::vector<Ref<IPanelExtension>> animations = _extensions;
    for (const Ref<IPanelExtension>& extension : animations) {
        if (extension)
            extension->Disappear(delay, duration);
    }

    co_await NextFrame();
    co_await CRDisappearProgress();
    // `_isVisible` stays true through these waits and the panel still catches touches; both end
    // only below.
    co_await While([this] { return AnyExtension(&IPanelExtension::IsDisappearing); });
    co_await While([this] { return AnyChild(&IPanel::IsDisappearing); });

    _isVisible = false;
    _isDisappearing = false;
    if (_onPostDisappear)
        _onPostDisappear();
    PostDisappear();
    // An appear started by a post-disappear hook or callback is the later call, and keeps the canvas on.
    if (_isAppearing)
        co_return;
    SetBlocksRaycasts(false);
    SetCanvasState(false);
}

} // namespace Orvane::PanelSystem
