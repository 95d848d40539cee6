#pragma once

/// Makes popups from their templates, shows, finds and hides them. Every show makes a new popup, drawn above those
/// before it; the service finds them in the panel registry and keeps no list of its own.

#include "interface/panels/TemplatePanelService.h"
#include "interface/popups/BasePopup.h"

#include <string_view>

namespace Orvane::PopupSystem {

class PopupService final : public PanelSystem::TemplatePanelService<PopupService, IPopup> {
public:
    static constexpr int ExecutionOrder = -99;
    static constexpr std::string_view MissingPrefab =
        "Popup prefab can not be found on popupPrefabs List. Please add prefab to list on PopupService!";

    /// Authored.
    std::vector<Engine::Template<BasePopup>> popupPrefabs;
    Engine::Ref<Engine::Ui::Canvas> canvas;

    /// The authored canvas, else the service's own.
    Engine::Ref<Engine::Ui::Canvas> GetCanvas();
    void SetCanvas(Engine::Ref<Engine::Ui::Canvas> value) { canvas = value; }
    const std::vector<Engine::Template<BasePopup>>& PopupPrefabs() const { return popupPrefabs; }
    std::vector<Engine::Ref<IPopup>> Popups() const { return Items(); }

    void Initialize() override;

    /// Looks at the most recently made popup of the class only.
    template <class T>
    bool IsVisible() const
    {
        const Engine::Ref<T> popup = Get<T>();
        return popup && popup->IsVisible();
    }

    bool IsAnyVisible() const;

    /// Every registered popup, whatever its state; one that is already disappearing carries on as it was.
    void HideAll(std::optional<float> delay = std::nullopt, std::optional<float> duration = std::nullopt);

    const std::vector<Engine::Template<BasePopup>>& Prefabs() const { return popupPrefabs; }
    Engine::Ref<Engine::Ui::Canvas> CreateCanvas() { return GetCanvas(); }
};

} // namespace Orvane::PopupSystem
