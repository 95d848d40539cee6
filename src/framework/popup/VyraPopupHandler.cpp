/*
 * Popups are made under the configured parent, listed as active at once, and brought in by a task
 * that may wait first. Closing runs the other way: the handler asks a popup to close, and the
 * callback of the close signal takes it off the list, so neither hiding nor closing all edits the
 * list directly. `Construct` must run before any show, because the parent, the templates and the
 * factory are reached through the pointers it stores.
 */
#include "framework/popup/VyraPopupHandler.h"

#include "platform/Log.h"
#include "platform/Tasks.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>

namespace Orvane::Framework::Popup {

void VyraPopupHandler::Construct(Engine::Injection::SignalBus& signalBus, Settings& settings,
                                 VyraPopup::Factory& vyraPopupFactory)
{
    _signalBus = &signalBus;
    _settings = &settings;
    _vyraPopupFactory = &vyraPopupFactory;
    // One subscription for every popup: were each show to subscribe and each close to unsubscribe, the first close of
    // two open popups would leave the second on the list for good.
    _signalBus->Subscribe<VyraPopupOnCloseSignal>(
        *this, [this](const VyraPopupOnCloseSignal& args) { OnVyraPopupOnCloseSignal(args); });
}

void VyraPopupHandler::Show(const std::type_info& type, float delay)
{
    // Types are compared for equality, so a template of a derived popup does not answer for its
    // base; of two templates with the same type, the first in the list is used.
    const auto found = std::ranges::find_if(_settings->popupTemplates,
                                            [&](const auto& popupTemplate) { return popupTemplate.Type() == type; });
    if (found == _settings->popupTemplates.end()) {
        Engine::Log::Error("Popup can not be found on PopupManager List. Please add prefab to list on PopupManager");
        return;
    }
    Show(*found, delay);
}

void VyraPopupHandler::Show(const Engine::Template<VyraPopup>& popupTemplate, float delay)
{
    VyraPopup& popup = _vyraPopupFactory->Create(popupTemplate, *_settings->transform);
    popup.GetTransform().SetParent(_settings->transform.Get(), Engine::Keep::LocalPlacement);
    // Listed before the delay has passed, so that hiding or closing all also reaches a popup that
    // is still waiting to appear.
    activePopups.emplace_back(&popup);
    Engine::StartTask(*this, Appear(Engine::Ref<VyraPopup>(&popup), delay));
}

bool VyraPopupHandler::Hide(const std::type_info& type)
{
    // The emptiness test must come first, because `typeid(*popup)` looks into the object for its
    // dynamic type.
    const auto found =
        std::ranges::find_if(activePopups, [&](const auto& popup) { return popup && typeid(*popup) == type; });
    if (found == activePopups.end())
        return false;
    (*found)->Close();
    return true;
}

void VyraPopupHandler::CloseAllPopups()
{
    // The signal callback can shrink the list inside this loop, so it counts indices down instead
    // of holding iterators, and checks each index against the current size. With three popups,
    // closing index 2 leaves two, and index 1 is still the next to close.
    for (auto popup = activePopups.size(); popup-- > 0;) {
        if (popup < activePopups.size() && activePopups[popup])
            activePopups[popup]->Close();
    }
}

void VyraPopupHandler::OnVyraPopupOnCloseSignal(const VyraPopupOnCloseSignal& args)
{
    // Empty references go out together with the closed popup; a popup that is not listed changes
    // nothing else.
    std::erase_if(activePopups, [&](const auto& popup) { return !popup || popup.Get() == &args.GetVyraPopup(); });
}

Engine::Task VyraPopupHandler::Appear(Engine::Ref<VyraPopup> popup, float delay)
{
    if (delay > 0)
        co_await Engine::Seconds(delay);
    // The popup may have been closed during the wait, so the reference is tested again before use.
    if (!popup)
        co_return;
    popup->GetGameObject().SetActive(true);
    popup->GetTransform().SetParent(_settings->transform.Get(), Engine::Keep::LocalPlacement);
    popup->GetTransform().SetLocalPosition(Engine::Vector3(0));
    popup->Show(0.25f);
}

void VyraPopupInstaller::Install(Engine::Injection::Container& container)
{
    // Both guards let this run in a container where the bus or the signal is already set up. The
    // bus comes first, since the signal is declared on it.
    if (!container.HasBinding<Engine::Injection::SignalBus>())
        container.Bind<Engine::Injection::SignalBus>().AsSingle();
    if (!container.Signals().IsDeclared<VyraPopupOnCloseSignal>())
        container.Signals().DeclareSignal<VyraPopupOnCloseSignal>();
    container.Bind<VyraPopupFactory, VyraPopup::Factory>().AsSingle();
}

void VyraPopupHandlerInstaller::InstallBindings(Engine::Injection::Container& container)
{
    container.Bind<VyraPopupHandler::Settings>().FromInstance(popupHandlerSettings);
    VyraPopupInstaller::Install(container);
    container.Bind<VyraPopupHandler>().AsCached();
}

} // namespace Orvane::Framework::Popup
