/*
 * Turns a panel template into a live object, places it and returns the panel found on it.
 */
#include "interface/panels/PanelFactory.h"

#include "platform/ui/Canvas.h"

namespace Orvane::PanelSystem::PanelFactory {

Engine::Ref<IPanel> Build(Engine::Ref<Engine::Ui::Canvas> canvas, const PanelTemplate& prefab, Engine::Scene& scene)
{
    if (!prefab)
        return {};
    Engine::Object& built = canvas ? prefab.Instantiate(canvas->GetTransform()) : prefab.Instantiate(scene);
    // A template may build a component instead of a game object; then the component's own object
    // is used.
    auto* object = dynamic_cast<Engine::GameObject*>(&built);
    if (!object)
        object = &dynamic_cast<Engine::Component&>(built).GetGameObject();
    object->GetTransform().SetAsLastSibling();
    return object->GetComponent<IPanel>();
}

} // namespace Orvane::PanelSystem::PanelFactory
