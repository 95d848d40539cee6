#pragma once

#include "platform/animation/AnimationClip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class ParameterType { Float, Int, Bool, Trigger };

/// A value that game code sets and transitions test. A bool or trigger starts set when its default is not 0.
struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float defaultValue = 0;
};

enum class ConditionMode {
    If,    ///< A bool or trigger is set.
    IfNot, ///< A bool is clear.
    Greater,
    Less,
    Equals, ///< For whole numbers.
    NotEqual,
};

struct Condition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

/// A way out of a state, taken when all its conditions hold and its exit time, if it has one, has come. Taking it
/// uses up the triggers it tests.
struct Transition {
    std::string destination;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    /// In passes through the state: below 1 it comes in every pass of a looping state, from 1 on only once.
    float exitTime = 1;
    /// Seconds of cross-fade; 0 cuts.
    float duration = 0.25f;
    /// Where the destination starts, in passes.
    float offset = 0;
    /// For transitions from any state: whether it may restart the state it leaves.
    bool canTransitionToSelf = false;
};

/// One clip of a state, and the value of the state's blend parameter at which it plays alone.
struct BlendChild {
    std::shared_ptr<const AnimationClip> clip;
    float threshold = 0;
};

/// What an animator plays while it is in the state: one clip, or several blended by a float parameter between the
/// neighbours whose thresholds hold its value.
struct AnimatorState {
    std::string name;
    std::vector<BlendChild> motion;
    std::string blendParameter;
    float speed = 1;
    std::vector<Transition> transitions;
};

/// The authored states, parameters and transitions of a kind of animated object, shared by its animators.
class AnimatorController final : public Cloneable<AnimatorController> {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    /// Tested before the current state's own.
    std::vector<Transition> anyStateTransitions;
    /// Empty: the first state.
    std::string defaultState;

    /// Each returns what it added, good until the next addition of its kind.
    AnimatorParameter& AddParameter(std::string parameterName, ParameterType type, float defaultValue = 0);
    AnimatorState& AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip = nullptr);
    /// A state that blends its clips by `parameter`, each given with its threshold.
    AnimatorState& AddBlendState(std::string stateName, std::string parameter, std::vector<BlendChild> children);
    /// Adds a transition to `from`'s own, or to those from any state when `from` is empty, and returns it.
    Transition& AddTransition(std::string_view from, std::string destination, std::vector<Condition> conditions = {});

    /// -1 when there is none.
    int FindState(std::string_view stateName) const;
    int FindParameter(std::string_view parameterName) const;
};

} // namespace Engine
