/*
 * Builds and searches the lists of parameters, states and transitions that make up a controller.
 * The adders append to vectors and return a reference into them, so callers fill in the remaining
 * fields through it. Names tie the parts together: transitions, conditions and blend states refer
 * to states and parameters by name, and the two finders turn a name into an index.
 */
#include "platform/animation/AnimatorController.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {

AnimatorParameter& AnimatorController::AddParameter(std::string parameterName, ParameterType type, float defaultValue)
{
    return parameters.emplace_back(AnimatorParameter{std::move(parameterName), type, defaultValue});
}

AnimatorState& AnimatorController::AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip)
{
    AnimatorState& state = states.emplace_back();
    state.name = std::move(stateName);
    // Without a clip the state's motion stays empty, which is also what `AddBlendState` starts
    // from before it puts its own children in.
    if (clip)
        state.motion.push_back({std::move(clip), 0});
    return state;
}

AnimatorState& AnimatorController::AddBlendState(std::string stateName, std::string parameter,
                                                 std::vector<BlendChild> children)
{
    AnimatorState& state = AddState(std::move(stateName));
    state.blendParameter = std::move(parameter);
    state.motion = std::move(children);
    return state;
}

Transition& AnimatorController::AddTransition(std::string_view from, std::string destination,
                                              std::vector<Condition> conditions)
{
    std::vector<Transition>* list = &anyStateTransitions;
    if (!from.empty()) {
        const int index = FindState(from);
        // Thrown before anything is added, so a failed call leaves the controller as it was. The
        // destination is not looked up, so it may name a state that is added later.
        if (index < 0)
            throw std::invalid_argument(fmt::format("The controller has no state '{}'", from));
        list = &states[std::size_t(index)].transitions;
    }
    Transition& transition = list->emplace_back();
    transition.destination = std::move(destination);
    transition.conditions = std::move(conditions);
    return transition;
}

int AnimatorController::FindState(std::string_view stateName) const
{
    // Adding does not refuse a name already in use; the first state with it is the one found.
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName)
            return int(i);
    }
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const
{
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == parameterName)
            return int(i);
    }
    return -1;
}

} // namespace Engine
