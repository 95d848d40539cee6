/*
 * Thin helpers on scene objects: one lets a component copy itself onto another object, the other
 * searches an animator controller's parameters by name.
 */
#include "core/extensions/GameObjectExtensions.h"

#include "platform/animation/Animator.h"

#include <algorithm>

namespace Orvane::GameObjectExtensions {

Engine::Component& CopyComponent(Engine::GameObject& destination, const Engine::Component& component)
{
    return component.CopyTo(destination);
}

} // namespace Orvane::GameObjectExtensions

namespace Orvane::AnimatorExtensions {

bool HasParameter(const Engine::Animator& animator, std::string_view paramName)
{
    const auto& controller = animator.Controller();
    // The controller is tested first, so its parameter list is not touched when there is none.
    return controller &&
           std::any_of(controller->parameters.begin(), controller->parameters.end(),
                       [&](const Engine::AnimatorParameter& parameter) { return parameter.name == paramName; });
}

} // namespace Orvane::AnimatorExtensions
