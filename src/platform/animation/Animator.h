#pragma once

#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorPose.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

/// Plays a controller on its object and the objects beneath: it moves their bones by the clips of its states, fades
/// from state to state, and runs the clips' events on the object's receivers. A disabled animator costs nothing and
/// leaves the bones to others, such as a ragdoll.
class Animator final : public Component {
public:
    static constexpr Phase StepPhase = Phase::Animation;

    /// The id of a parameter's name, the same in every run.
    static int StringToHash(std::string_view name);

    const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }
    /// Starts over in the default state, with every parameter at its default. The animator reads the controller as it
    /// is now: one changed later must be given again.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    /// Multiplies the passing of the animator's time: its states, fades and events.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// A parameter that does not exist, or is of another type, is refused with a warning.
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    /// A trigger stays set until a transition uses it, or it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);

    /// Also reads a trigger: whether it waits for a transition.
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    /// Goes to the state at once, `normalizedTime` passes into it. An empty name starts the current state again.
    void Play(std::string_view stateName, float normalizedTime = 0);
    /// Fades from what plays now to the state over `seconds`.
    void CrossFade(std::string_view stateName, float seconds, float normalizedTime = 0);

    /// The state that plays, or that is being left while a fade is under way; empty without a controller.
    std::string_view CurrentStateName() const;
    /// Passes through the current state since it began.
    float NormalizedTime() const;
    bool IsInTransition() const { return _next.state >= 0; }
    /// The state being faded to, or empty.
    std::string_view NextStateName() const;

    /// Finds the animated objects again, after the hierarchy beneath has changed.
    void Rebind() { _pose.Unbind(); }

    void Step() override;

private:
    struct CompiledCondition {
        int parameter;
        ConditionMode mode;
        float threshold;
    };

    struct CompiledTransition {
        int destination;
        std::vector<CompiledCondition> conditions;
        const Transition* authored;
    };

    struct CompiledState {
        const AnimatorState* authored;
        std::vector<int> clips; ///< The pose's, one for each child of the motion.
        int blendParameter = -1;
        std::vector<CompiledTransition> transitions;
    };

    struct Playback {
        int state = -1;
        double time = 0;      ///< In passes, counting up from the state's start.
        double previous = 0;  ///< `time` before the last step.
        bool isFresh = true;  ///< The next step includes the start of its span.
        int leadingClip = -1; ///< The pose's clip with the greatest share at the last step.
    };

    struct DueEvent {
        double at; ///< Fraction of the frame.
        const std::string* functionName;
    };

    int ParameterIndex(int id, std::string_view name, ParameterType type, bool isRead = false) const;
    void SetValue(int id, std::string_view name, ParameterType type, float value);
    float GetValue(std::string_view name, ParameterType type) const;

    void Compile();

    /// The share of each clip of the state, from its blend parameter.
    void Weigh(const CompiledState& state, std::vector<float>& weights) const;
    void Advance(Playback& playback, float seconds);
    void CollectEvents(const AnimationClip& clip, const Playback& playback);
    bool IsLooping(const Playback& playback) const
    {
        return playback.leadingClip >= 0 && _pose.Clip(playback.leadingClip).isLooping;
    }
    bool IsReady(const CompiledTransition& transition) const;
    void TryTransitions();
    void StartFade(int state, float seconds, float normalizedTime);
    void AddToPose(const Playback& playback, float weight);
    void Dispatch();

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<int> _hashes;
    std::vector<float> _values;
    std::vector<CompiledState> _states;
    std::vector<CompiledTransition> _anyState;
    float _speed = 1;

    Playback _current;
    Playback _next; ///< The state being faded to, while `state` is not -1.
    float _fadeElapsed = 0;
    float _fadeDuration = 0;
    bool _fadesFromFrozen = false; ///< A fade was cut short, and the new one starts from the pose it had reached.

    AnimatorPose _pose;
    std::vector<float> _weights;
    std::vector<DueEvent> _due;
};

} // namespace Engine
