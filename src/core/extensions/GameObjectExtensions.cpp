#include "core/extensions/GameObjectExtensions.h"

namespace Orvane::GameObjectExtensions {

Engine::Component& CopyComponent(Engine::GameObject& destination, const Engine::Component& component)
{
    return component.CopyTo(destination);
}

} // namespace Orvane::GameObjectExtensions
