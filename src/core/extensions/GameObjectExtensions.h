#pragma once

/// Finding or adding components, copying one, and asking an animator for a parameter.

#include "platform/scene/GameObject.h"

#include <string_view>

namespace Engine {
class Animator;
} // namespace Engine

namespace Orvane::GameObjectExtensions {

/// The object's `T`, or a new one when it has none.
template <std::derived_from<Engine::Component> T>
T& GetOrAddComponent(Engine::GameObject& object)
{
    return object.GetOrAddComponent<T>();
}

/// Adds to `destination` a component of exactly the given one's class, with the values of the fields that the class
/// lists in its field table; other fields keep their defaults.
Engine::Component& CopyComponent(Engine::GameObject& destination, const Engine::Component& component);

} // namespace Orvane::GameObjectExtensions

namespace Orvane::AnimatorExtensions {

/// Whether the animator's controller has a parameter of that name; false without a controller.
bool HasParameter(const Engine::Animator& animator, std::string_view paramName);

} // namespace Orvane::AnimatorExtensions
