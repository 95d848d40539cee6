#pragma once

/// The registry of every live panel, the panel templates, and the canvas under which new panels are placed. The typed
/// services for menus, popups, feedback labels and tutorials keep no lists of their own: they filter this one.

#include "core/registry/BaseService.h"
#include "interface/panels/BasePanel.h"
#include "interface/panels/PanelFactory.h"
#include "platform/scene/Template.h"

#include <optional>
#include <typeinfo>
#include <vector>

namespace Orvane::PanelSystem {

class PanelService final : public BaseService<PanelService> {
public:
    static constexpr int ExecutionOrder = -99;

    /// Authored.
    std::vector<Engine::Template<BasePanel>> panelPrefabs;
    Engine::Ref<Engine::Ui::Canvas> canvas;

    /// The authored canvas, else the service's own.
    Engine::Ref<Engine::Ui::Canvas> GetCanvas();
    void SetCanvas(Engine::Ref<Engine::Ui::Canvas> value) { canvas = value; }
    const std::vector<Engine::Template<BasePanel>>& PanelPrefabs() const { return panelPrefabs; }
    /// In order of registration.
    const std::vector<Engine::Ref<IPanel>>& Panels() const { return _panels; }

    void Initialize() override;

    /// A panel already registered is not added again.
    void Add(IPanel& panel);
    void Remove(IPanel& panel);

    /// Builds the template (else the first of `panelPrefabs` that makes a `T`) under the canvas (else `GetCanvas`),
    /// as the last of its siblings. The panel registers itself while it is built and is not shown. None without a
    /// template, or when the object built has no panel; `std::bad_cast` when its panel is not a `T`.
    template <class T>
    Engine::Ref<T> Create(Engine::Ref<Engine::Ui::Canvas> parent, const PanelTemplate& prefab)
    {
        return PanelFactory::Build<T>(parent ? parent : GetCanvas(),
                                      prefab ? prefab : PanelFactory::FindPrefab<T>(panelPrefabs), GetScene());
    }

    template <class T>
    Engine::Ref<T> Create(Engine::Ref<Engine::Ui::Canvas> parent)
    {
        return Create<T>(parent, PanelTemplate());
    }

    template <class T>
    Engine::Ref<T> Create(const PanelTemplate& prefab)
    {
        return Create<T>(Engine::Ref<Engine::Ui::Canvas>(), prefab);
    }

    /// The most recently registered `T` that is still registered.
    template <class T>
    Engine::Ref<T> Get() const
    {
        for (auto entry = _panels.rbegin(); entry != _panels.rend(); ++entry) {
            if (const Engine::Ref<T> match = entry->template As<T>())
                return match;
        }
        return {};
    }

    template <class T>
    void Show(std::optional<float> delay = std::nullopt, std::optional<float> duration = std::nullopt)
    {
        if (const Engine::Ref<T> panel = Get<T>())
            panel->Appear(delay, duration);
    }

    template <class T>
    void Hide(std::optional<float> delay = std::nullopt, std::optional<float> duration = std::nullopt)
    {
        if (const Engine::Ref<T> panel = Get<T>())
            panel->Disappear(delay, duration);
    }

    template <class T>
    bool IsVisible() const
    {
        const Engine::Ref<T> panel = Get<T>();
        return panel && panel->IsVisible();
    }

    bool IsAnyVisible() const;

private:
    std::vector<Engine::Ref<IPanel>> _panels;
};

} // namespace Orvane::PanelSystem
