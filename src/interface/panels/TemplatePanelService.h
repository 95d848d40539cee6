#pragma once

/// What the services that make their panels from templates have in common: popups, feedback labels and hand
/// tutorials. Each new panel is made from a template, shown by its caller, and found again in the panel registry by the
/// service's marker interface; the service keeps no list of its own.
///
/// `Self` gives `Prefabs()`, its templates, `CreateCanvas()`, the canvas new panels go under, and `MissingPrefab`, the
/// error line for a class without a template.

#include "core/registry/BaseService.h"
#include "interface/panels/PanelFactory.h"
#include "interface/panels/PanelService.h"
#include "platform/Log.h"

#include <optional>

namespace Orvane::PanelSystem {

template <class Self, class Marker>
class TemplatePanelService : public BaseService<Self> {
public:
    /// Built on every read, in order of registration: whoever walks it may show, hide, make or destroy panels.
    std::vector<Engine::Ref<Marker>> Items() const
    {
        std::vector<Engine::Ref<Marker>> found;
        if (const Engine::Ref<PanelService> service = Vyra::GetService<PanelService>()) {
            for (const Engine::Ref<IPanel>& panel : service->Panels()) {
                if (const Engine::Ref<Marker> match = panel.template As<Marker>())
                    found.push_back(match);
            }
        }
        return found;
    }

    /// Builds the template (else the first of the service's templates that makes a `T`) under the canvas (else the
    /// service's), as the last of its siblings. The panel is registered and not shown. None, with an error line,
    /// without a template; `std::bad_cast` when the template's panel is not a `T`.
    template <class T>
    Engine::Ref<T> Create(Engine::Ref<Engine::Ui::Canvas> parent = {}, const PanelTemplate& prefab = {})
    {
        const PanelTemplate chosen = prefab ? prefab : PanelFactory::FindPrefab<T>(Me().Prefabs());
        if (!chosen) {
            Engine::Log::Error(Self::MissingPrefab);
            return {};
        }
        if (!parent)
            parent = Me().CreateCanvas();
        return PanelFactory::Build<T, Marker>(parent, chosen, this->GetScene());
    }

    /// A new panel on every call, shown.
    template <class T>
    Engine::Ref<T> Show(std::optional<float> delay = std::nullopt, std::optional<float> duration = std::nullopt)
    {
        const Engine::Ref<T> panel = Create<T>();
        if (panel)
            panel->Appear(delay, duration);
        return panel;
    }

    /// The most recently registered `T`.
    template <class T>
    Engine::Ref<T> Get() const
    {
        return PanelFactory::Last<T>(Items());
    }

    template <class T>
    void Hide(std::optional<float> delay = std::nullopt, std::optional<float> duration = std::nullopt)
    {
        if (const Engine::Ref<T> panel = Get<T>())
            panel->Disappear(delay, duration);
    }

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

} // namespace Orvane::PanelSystem
