#pragma once

/// How panels are made from templates and found again, for the panel registry and for every service that makes its
/// panels from templates: popups, feedback labels and hand tutorials.

#include "interface/panels/IPanel.h"
#include "platform/scene/Template.h"

#include <typeinfo>
#include <vector>

namespace Engine::Ui {
class Canvas;
} // namespace Engine::Ui

namespace Orvane::PanelSystem {

/// Anything that builds an object with a panel on it; a `Template<BasePanel>` converts to it.
using PanelTemplate = Engine::Template<Engine::Object>;

} // namespace Orvane::PanelSystem

namespace Orvane::PanelSystem::PanelFactory {

/// The first template that builds a `T`, or none.
template <class T, class Base>
PanelTemplate FindPrefab(const std::vector<Engine::Template<Base>>& prefabs)
{
    for (const Engine::Template<Base>& prefab : prefabs) {
        if (prefab && prefab.template Is<T>())
            return prefab;
    }
    return {};
}

/// Builds the template under the canvas, keeping the template's local placement, or as a root of `scene` when there is
/// no canvas, and moves it after its siblings so that it draws above them. The panel registers itself while it is
/// built. Gives the new object's panel, or none.
Engine::Ref<IPanel> Build(Engine::Ref<Engine::Ui::Canvas> canvas, const PanelTemplate& prefab, Engine::Scene& scene);

/// The same as a `T`; `std::bad_cast` when the panel built is not one.
template <class T, class Marker = IPanel>
Engine::Ref<T> Build(Engine::Ref<Engine::Ui::Canvas> canvas, const PanelTemplate& prefab, Engine::Scene& scene)
{
    const Engine::Ref<Marker> built = Build(canvas, prefab, scene).template As<Marker>();
    if (!built)
        return {};
    const Engine::Ref<T> panel = built.template As<T>();
    if (!panel)
        throw std::bad_cast();
    return panel;
}

/// The last entry that is a `T`, or none.
template <class T, class Marker>
Engine::Ref<T> Last(const std::vector<Engine::Ref<Marker>>& panels)
{
    for (auto entry = panels.rbegin(); entry != panels.rend(); ++entry) {
        if (const Engine::Ref<T> match = entry->template As<T>())
            return match;
    }
    return {};
}

} // namespace Orvane::PanelSystem::PanelFactory
