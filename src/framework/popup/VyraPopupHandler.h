#pragma once

/// Shows the framework's own popups, apart from the template's panels: each show makes a new popup from its template
/// under the handler's parent and animates it in; the close signal takes it off the list of open popups.

#include "framework/popup/VyraPopup.h"
#include "platform/injection/SceneContext.h"
#include "platform/object/Object.h"

#include <typeinfo>
#include <vector>

namespace Orvane::Framework::Popup {

class VyraPopupHandler : public Engine::Object {
public:
    /// Set with the scene: where popups go, and the templates they are made from.
    struct Settings {
        Engine::Ref<Engine::Transform> transform;
        std::vector<Engine::Template<VyraPopup>> popupTemplates;
    };

    void Construct(Engine::Injection::SignalBus& signalBus, Settings& settings, VyraPopup::Factory& vyraPopupFactory);

    /// Shows a new popup from the template of exactly this type; an error line when the list has none.
    template <std::derived_from<VyraPopup> T>
    void Show(float delay)
    {
        Show(typeid(T), delay);
    }

    void Show(const Engine::Template<VyraPopup>& popupTemplate, float delay);

    /// Closes the first open popup of exactly this type; false when none is open.
    template <std::derived_from<VyraPopup> T>
    bool Hide()
    {
        return Hide(typeid(T));
    }

    /// Closes the open popups, the last shown first.
    void CloseAllPopups();

    void OnVyraPopupOnCloseSignal(const VyraPopupOnCloseSignal& args);

    /// The popups shown and not yet closed, in order of showing.
    const std::vector<Engine::Ref<VyraPopup>>& ActivePopups() const { return activePopups; }

private:
    void Show(const std::type_info& type, float delay);
    bool Hide(const std::type_info& type);
    Engine::Task Appear(Engine::Ref<VyraPopup> popup, float delay);

    Engine::Injection::SignalBus* _signalBus = nullptr;
    Settings* _settings = nullptr;
    VyraPopup::Factory* _vyraPopupFactory = nullptr;
    std::vector<Engine::Ref<VyraPopup>> activePopups;
};

/// Declares the close signal and binds the popup factory.
class VyraPopupInstaller {
public:
    static void Install(Engine::Injection::Container& container);
};

/// Binds the popup handler with the settings that the scene gives it.
class VyraPopupHandlerInstaller final : public Engine::Injection::MonoInstaller {
public:
    void InstallBindings(Engine::Injection::Container& container) override;

    VyraPopupHandler::Settings popupHandlerSettings;
};

} // namespace Orvane::Framework::Popup
