/*
 * Plays a controller's states frame by frame. SetController resets playback and has Compile turn
 * names into indices, which the frame code then uses without further checks. Step advances the
 * playbacks, gathering due events on the way, then moves a fade on or looks for a transition,
 * blends the clips into the pose and applies it, and runs the events last. `_current` is the state
 * that plays or is being left, and `_next` takes part only during a fade. `_weights` is scratch
 * space that each weighing overwrites.
 */
#include "platform/animation/Animator.h"

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/math/Scalar.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

std::string_view TypeName(ParameterType type)
{
    switch (type) {
    case ParameterType::Float: return "float";
    case ParameterType::Int: return "int";
    case ParameterType::Bool: return "bool";
    case ParameterType::Trigger: return "trigger";
    }
    return "parameter";
}

} // namespace

int Animator::StringToHash(std::string_view name)
{
    // FNV-1a: fixed, so that ids kept in fields match in every run.
    std::uint32_t hash = 2166136261u;
    // The cast to an unsigned byte gives the same id whether the platform's char is signed or not.
    for (const char c : name) {
        hash ^= std::uint8_t(c);
        hash *= 16777619u;
    }
    return int(hash);
}

// Parameters.

void Animator::SetController(std::shared_ptr<const AnimatorController> controller)
{
    // States, clip indices and playbacks refer to the old controller, so they are dropped even
    // when the new one is null. The speed belongs to the animator and stays.
    _controller = std::move(controller);
    _hashes.clear();
    _values.clear();
    _states.clear();
    _anyState.clear();
    _pose.ClearClips();
    _current = {};
    _next = {};
    _fadesFromFrozen = false;
    if (!_controller)
        return;

    // `_hashes` and `_values` run parallel to the controller's parameters: one index serves all
    // three.
    for (const AnimatorParameter& parameter : _controller->parameters) {
        _hashes.push_back(StringToHash(parameter.name));
        // All types share one array of floats. A default of 2.6 is stored as 1 for a bool or
        // trigger, as 3 for an int and unchanged for a float.
        const bool isSwitch = parameter.type == ParameterType::Bool || parameter.type == ParameterType::Trigger;
        _values.push_back(isSwitch                               ? (parameter.defaultValue != 0 ? 1.f : 0.f)
                          : parameter.type == ParameterType::Int ? std::round(parameter.defaultValue)
                                                                 : parameter.defaultValue);
    }
    Compile();
    // Without states `_current.state` stays -1, which Step never reaches because it returns early.
    if (_states.empty())
        return;
    const int start = _controller->defaultState.empty() ? 0 : _controller->FindState(_controller->defaultState);
    if (start < 0)
        Log::Error("The controller of '{}' has no default state '{}'", Name(), _controller->defaultState);
    // An unknown default state falls back to the first one, so that from here on `_current.state`
    // is a valid index.
    _current.state = std::max(start, 0);
}

// Searches by hash; the name only words the warnings. The first parameter with the id settles the
// matter: if its type does not fit, the search ends with -1. Only a read may take a trigger for a
// bool, so SetBool cannot set a trigger.
int Animator::ParameterIndex(int id, std::string_view name, ParameterType type, bool isRead) const
{
    const auto label = [&] { return name.empty() ? fmt::format("with id {}", id) : fmt::format("'{}'", name); };
    if (!_controller) {
        Log::Warning("The animator on '{}' has no controller", Name());
        return -1;
    }
    for (std::size_t i = 0; i < _hashes.size(); ++i) {
        if (_hashes[i] != id)
            continue;
        const ParameterType actual = _controller->parameters[i].type;
        if (actual == type || (isRead && type == ParameterType::Bool && actual == ParameterType::Trigger))
            return int(i);
        Log::Warning("The parameter {} of the animator on '{}' is a {}, not a {}", label(), Name(), TypeName(actual),
                     TypeName(type));
        return -1;
    }
    Log::Warning("The animator on '{}' has no parameter {}", Name(), label());
    return -1;
}

// A refused parameter has already been warned about, and the call changes nothing.
void Animator::SetValue(int id, std::string_view name, ParameterType type, float value)
{
    if (const int index = ParameterIndex(id, name, type); index >= 0)
        _values[std::size_t(index)] = value;
}

float Animator::GetValue(std::string_view name, ParameterType type) const
{
    const int index = ParameterIndex(StringToHash(name), name, type, true);
    return index >= 0 ? _values[std::size_t(index)] : 0;
}

void Animator::SetBool(std::string_view name, bool value)
{
    SetValue(StringToHash(name), name, ParameterType::Bool, value ? 1 : 0);
}

void Animator::SetBool(int id, bool value)
{
    SetValue(id, {}, ParameterType::Bool, value ? 1 : 0);
}

void Animator::SetFloat(std::string_view name, float value)
{
    SetValue(StringToHash(name), name, ParameterType::Float, value);
}

void Animator::SetFloat(int id, float value)
{
    SetValue(id, {}, ParameterType::Float, value);
}

void Animator::SetInteger(std::string_view name, int value)
{
    // Ints are kept as floats, which hold whole numbers exactly only up to 16,777,216 either way.
    SetValue(StringToHash(name), name, ParameterType::Int, float(value));
}

void Animator::SetInteger(int id, int value)
{
    SetValue(id, {}, ParameterType::Int, float(value));
}

void Animator::SetTrigger(std::string_view name)
{
    SetValue(StringToHash(name), name, ParameterType::Trigger, 1);
}

void Animator::SetTrigger(int id)
{
    SetValue(id, {}, ParameterType::Trigger, 1);
}

void Animator::ResetTrigger(std::string_view name)
{
    SetValue(StringToHash(name), name, ParameterType::Trigger, 0);
}

void Animator::ResetTrigger(int id)
{
    SetValue(id, {}, ParameterType::Trigger, 0);
}

bool Animator::GetBool(std::string_view name) const
{
    return GetValue(name, ParameterType::Bool) != 0;
}

float Animator::GetFloat(std::string_view name) const
{
    return GetValue(name, ParameterType::Float);
}

int Animator::GetInteger(std::string_view name) const
{
    return Saturate(GetValue(name, ParameterType::Int));
}

bool Animator::HasParameter(std::string_view name) const
{
    // Goes round ParameterIndex, which would warn about a missing name; here that is an ordinary
    // answer.
    return _controller && _controller->FindParameter(name) >= 0;
}

// States.

void Animator::Play(std::string_view stateName, float normalizedTime)
{
    if (!_controller) {
        Log::Warning("The animator on '{}' has no controller", Name());
        return;
    }
    // In a controller without states the current index is -1, so an empty name is refused below as
    // well.
    const int state = stateName.empty() ? _current.state : _controller->FindState(stateName);
    if (state < 0) {
        Log::Warning("The animator on '{}' has no state '{}'", Name(), stateName);
        return;
    }
    StartFade(state, 0, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float seconds, float normalizedTime)
{
    if (!_controller) {
        Log::Warning("The animator on '{}' has no controller", Name());
        return;
    }
    const int state = _controller->FindState(stateName);
    if (state < 0) {
        Log::Warning("The animator on '{}' has no state '{}'", Name(), stateName);
        return;
    }
    StartFade(state, seconds, normalizedTime);
}

std::string_view Animator::CurrentStateName() const
{
    // The view points into the controller's own string and must not outlive that controller.
    return _controller && _current.state >= 0 ? std::string_view(_controller->states[std::size_t(_current.state)].name)
                                              : std::string_view();
}

std::string_view Animator::NextStateName() const
{
    return _controller && _next.state >= 0 ? std::string_view(_controller->states[std::size_t(_next.state)].name)
                                           : std::string_view();
}

float Animator::NormalizedTime() const
{
    return float(_current.time);
}

void Animator::StartFade(int state, float seconds, float normalizedTime)
{
    // Both times begin at the offset, and the fresh mark lets an event that lies exactly on the
    // starting point still be raised.
    const Playback start{state, normalizedTime, normalizedTime, true};
    // Zero, negative and NaN durations all switch at once and drop any fade under way.
    if (!(seconds > 0)) {
        _current = start;
        _next = {};
        _fadesFromFrozen = false;
        return;
    }
    if (_next.state >= 0) {
        // Cut short: the new fade starts from the pose that this one had reached.
        _pose.Freeze();
        _fadesFromFrozen = true;
        // The state that was fading in becomes the one being left. It still answers for the
        // current state's name and time, but its motion is now represented by the frozen pose.
        // Without an earlier fade, `_current` stays as it is and goes on playing under the new
        // one.
        _current = _next;
    }
    _next = start;
    _fadeElapsed = 0;
    _fadeDuration = seconds;
}

// Set-up.

void Animator::Compile()
{
    // The compiled states and transitions keep raw pointers into the controller, so they are valid
    // only while `_controller` holds it.
    const AnimatorController& controller = *_controller;
    const auto parameterOf = [&](const std::string& name, const char* what) {
        const int index = controller.FindParameter(name);
        if (index < 0)
            Log::Error("The controller of '{}' tests the parameter '{}' in {}, which it does not have", Name(), name,
                       what);
        return index;
    };
    const auto compile = [&](const std::vector<Transition>& authored) {
        std::vector<CompiledTransition> compiled;
        for (const Transition& transition : authored) {
            CompiledTransition made{controller.FindState(transition.destination), {}, &transition};
            bool isSound = made.destination >= 0;
            if (!isSound)
                Log::Error("The controller of '{}' has a transition to '{}', which is not one of its states", Name(),
                           transition.destination);
            // The loop goes on after a failure so that each missing parameter is logged. A
            // transition with an unknown destination or parameter is then left out, which is why
            // IsReady and TryTransitions index without checking.
            for (const Condition& condition : transition.conditions) {
                const int parameter = parameterOf(condition.parameter, "a transition");
                isSound = isSound && parameter >= 0;
                made.conditions.push_back({parameter, condition.mode, condition.threshold});
            }
            if (isSound)
                compiled.push_back(std::move(made));
        }
        return compiled;
    };

    // One compiled state for each authored one, in the same order, so an index from FindState fits
    // `_states` too.
    for (const AnimatorState& state : controller.states) {
        CompiledState& compiled = _states.emplace_back();
        compiled.authored = &state;
        // A child without a clip keeps its place as -1; Weigh relies on clips and thresholds
        // sharing an index.
        for (const BlendChild& child : state.motion)
            compiled.clips.push_back(child.clip ? _pose.AddClip(*child.clip) : -1);
        if (state.motion.size() > 1)
            compiled.blendParameter = parameterOf(state.blendParameter, "a blend");
        compiled.transitions = compile(state.transitions);
    }
    _anyState = compile(controller.anyStateTransitions);
}

// The frame.

void Animator::Weigh(const CompiledState& state, std::vector<float>& weights) const
{
    const std::size_t count = state.clips.size();
    weights.assign(count, 0);
    if (count == 0)
        return;
    // A single clip, or a blend whose parameter was not found, gives the first child everything.
    if (count == 1 || state.blendParameter < 0) {
        weights[0] = 1;
        return;
    }
    const std::vector<BlendChild>& children = state.authored->motion;
    const float value = _values[std::size_t(state.blendParameter)];
    // Looks for the nearest threshold on each side of the value, so the children may be listed in
    // any order; of equal thresholds the first listed wins. With thresholds 0, 2 and 6 and a value
    // of 3, the neighbours are 2 and 6, t is 0.25 and the weights are 0, 0.75 and 0.25.
    int below = -1;
    int above = -1;
    for (std::size_t i = 0; i < count; ++i) {
        const float threshold = children[i].threshold;
        if (threshold <= value && (below < 0 || threshold > children[std::size_t(below)].threshold))
            below = int(i);
        if (threshold >= value && (above < 0 || threshold < children[std::size_t(above)].threshold))
            above = int(i);
    }
    // Outside the range one neighbour is missing, and on an exact threshold both are the same
    // child. Either way that child takes the full weight.
    if (below < 0 || above < 0 || below == above) {
        weights[std::size_t(below >= 0 ? below : above)] = 1;
        return;
    }
    const float low = children[std::size_t(below)].threshold;
    const float high = children[std::size_t(above)].threshold;
    const float t = high > low ? (value - low) / (high - low) : 0;
    weights[std::size_t(below)] = 1 - t;
    weights[std::size_t(above)] = t;
}

void Animator::Advance(Playback& playback, float seconds)
{
    const CompiledState& state = _states[std::size_t(playback.state)];
    Weigh(state, _weights);
    // The clips of a blend share one clock, counted in passes, so they stay in step. A pass lasts
    // the weighted mean of their lengths: clips of 1 and 2 seconds at half each make 1.5, so 0.3
    // seconds at speed 1 moves the state by 0.2 passes.
    double length = 0;
    playback.leadingClip = -1;
    float leadingShare = 0;
    for (std::size_t i = 0; i < state.clips.size(); ++i) {
        if (state.clips[i] < 0)
            continue;
        length += double(_weights[i]) * _pose.Clip(state.clips[i]).Length();
        // A strict comparison: on a tie the earlier clip leads, and a clip with no weight never
        // does.
        if (_weights[i] > leadingShare) {
            leadingShare = _weights[i];
            playback.leadingClip = state.clips[i];
        }
    }
    // A state without clips lasts a second, so that its exit time still comes.
    if (length <= 0)
        length = 1;
    // CollectEvents and IsReady both read the span from `previous` to `time`, so the old time is
    // saved before it moves. The time is not wrapped at the end of a pass; its whole part counts
    // the passes made.
    playback.previous = playback.time;
    playback.time += double(seconds) * state.authored->speed / length;

    // Only the clip with the greatest share raises events, so that a blend of like clips raises each once.
    if (playback.leadingClip >= 0)
        CollectEvents(_pose.Clip(playback.leadingClip), playback);
    playback.isFresh = false;
}

void Animator::CollectEvents(const AnimationClip& clip, const Playback& playback)
{
    const double from = playback.previous;
    const double to = playback.time;
    // Time that runs backwards raises nothing, and neither does time that stands still, except on
    // a fresh start, whose first instant still counts.
    if (clip.events.empty() || to < from || (to == from && !playback.isFresh))
        return;
    const double length = clip.Length();
    const double span = to - from;
    for (const AnimationEvent& event : clip.events) {
        // An event beyond an authored length is held at the end of the pass.
        const double place = std::clamp(double(event.time) / length, 0.0, 1.0);
        // Each pass k meets the event at k + place: once, whatever the frame's length, and a frame that ends on it
        // takes it while the next, which starts there, does not.
        double first = playback.isFresh ? std::ceil(from - place) : std::floor(from - place) + 1;
        // With an event at 0.5 and a frame from 0.9 to 2.6, first is floor(0.4) + 1 = 1 and last
        // is floor(2.1) = 2, so it is raised twice, at 1.5 and 2.5.
        double last = std::floor(to - place);
        // A start before 0 meets no events until the first pass begins, and a clip that does not
        // loop has only pass 0.
        first = std::max(first, 0.0);
        if (!clip.isLooping)
            last = std::min(last, 0.0);
        for (double pass = first; pass <= last; ++pass)
            _due.push_back({span > 0 ? (pass + place - from) / span : 0, &event.functionName});
    }
}

bool Animator::IsReady(const CompiledTransition& transition) const
{
    // All conditions must hold; with none, the exit time alone decides, and without that either
    // the transition is ready at once.
    for (const CompiledCondition& condition : transition.conditions) {
        const float value = _values[std::size_t(condition.parameter)];
        bool holds = false;
        switch (condition.mode) {
        case ConditionMode::If: holds = value != 0; break;
        case ConditionMode::IfNot: holds = value == 0; break;
        case ConditionMode::Greater: holds = value > condition.threshold; break;
        case ConditionMode::Less: holds = value < condition.threshold; break;
        // Both sides are rounded, so a value of 2.4 equals a threshold of 2.
        case ConditionMode::Equals: holds = std::round(value) == std::round(condition.threshold); break;
        case ConditionMode::NotEqual: holds = std::round(value) != std::round(condition.threshold); break;
        }
        if (!holds)
            return false;
    }
    const Transition& authored = *transition.authored;
    if (!authored.hasExitTime)
        return true;
    const double exit = authored.exitTime;
    const double now = _current.time;
    // An exit time of 1 or more counts passes from the state's start: 2.5 waits for two and a
    // half. Below 1, a looping clip gets a chance in each pass. With an exit at 0.9 and a frame
    // from 2.85 to 3.05, the fraction 0.05 is too early, but floor(2.15) exceeds floor(1.95), so
    // the leap over 2.9 is noticed.
    if (exit >= 1 || !IsLooping(_current))
        return now >= exit;
    // In every pass, from the exit time to its end; a frame that leaps over the exit time still counts.
    return now - std::floor(now) >= exit || std::floor(now - exit) > std::floor(_current.previous - exit);
}

void Animator::TryTransitions()
{
    // Triggers are used up only by the transition that is taken; one that was tested and not ready
    // leaves them set for later frames.
    const auto take = [&](const CompiledTransition& transition) {
        for (const CompiledCondition& condition : transition.conditions) {
            if (_controller->parameters[std::size_t(condition.parameter)].type == ParameterType::Trigger)
                _values[std::size_t(condition.parameter)] = 0;
        }
        StartFade(transition.destination, transition.authored->duration, transition.authored->offset);
    };
    // Transitions from any state come before the current state's own, and within each list the
    // first ready one wins, so the authored order is the priority. At most one is taken in a
    // frame.
    for (const CompiledTransition& transition : _anyState) {
        // Without this test a condition that stays true would restart its own destination again
        // and again.
        if ((transition.destination != _current.state || transition.authored->canTransitionToSelf) &&
            IsReady(transition)) {
            take(transition);
            return;
        }
    }
    for (const CompiledTransition& transition : _states[std::size_t(_current.state)].transitions) {
        if (IsReady(transition)) {
            take(transition);
            return;
        }
    }
}

void Animator::AddToPose(const Playback& playback, float weight)
{
    const CompiledState& state = _states[std::size_t(playback.state)];
    // Weighed afresh, because `_weights` may hold the other playback's shares from Advance. A
    // state's weights add up to 1, so the two sides of a fade do as well.
    Weigh(state, _weights);
    for (std::size_t i = 0; i < state.clips.size(); ++i) {
        if (state.clips[i] >= 0)
            _pose.Add(state.clips[i], playback.time, _weights[i] * weight);
    }
}

void Animator::Dispatch()
{
    // Both playbacks of a fade put their events in one list, so it has to be sorted by the point
    // in the frame; the stable sort leaves ties in the order collected, the outgoing state's
    // first.
    if (_due.empty())
        return;
    // Events run in the order in which the frame met them. A handler may change the controller; this keeps the names.
    std::stable_sort(_due.begin(), _due.end(), [](const DueEvent& a, const DueEvent& b) { return a.at < b.at; });
    const std::shared_ptr<const AnimatorController> keep = _controller;
    // The list is moved out so that handlers run over a private copy. A moved-from vector has no
    // promised contents, hence the clear.
    const std::vector<DueEvent> due = std::move(_due);
    _due.clear();
    for (const DueEvent& event : due) {
        // A handler that turns the animator off, as a ragdoll does, ends the clip's events there.
        if (!IsAlive() || !IsActiveAndEnabled())
            return;
        bool isHandled = false;
        // The call stands left of `||` so that a receiver is still asked after an earlier one has
        // handled the event.
        GetGameObject().ForEachComponent<AnimationEventReceiver>([&](AnimationEventReceiver& receiver) {
            Log::Guard([&] { isHandled = receiver.OnAnimationEvent(*event.functionName) || isHandled; });
        });
        if (!isHandled)
            Log::Warning("The animation event '{}' on '{}' has no receiver", *event.functionName, Name());
    }
}

void Animator::Step()
{
    if (!_controller || _states.empty())
        return;
    // Binding waits for the first step, and happens again in the step after a Rebind.
    if (!_pose.IsBound())
        _pose.Bind(GetTransform());

    const float seconds = Time::Delta() * _speed;
    _due.clear();
    // While a fade starts from a frozen pose, the state being left stands still and raises no
    // events.
    if (!_fadesFromFrozen || _next.state < 0)
        Advance(_current, seconds);
    // When the fade ends, the new state carries its own time across, so its motion goes on without
    // a jump.
    if (_next.state >= 0) {
        Advance(_next, seconds);
        _fadeElapsed += seconds;
        // Frames of a fixed rate add up to the duration only within rounding.
        if (_fadeElapsed >= _fadeDuration - 1e-5f) {
            _current = _next;
            _next = {};
            _fadesFromFrozen = false;
        }
    } else {
        // Tested only outside a fade, so transitions never cut one short; Play and CrossFade can.
        // It follows Advance because exit times are checked against the span just played.
        TryTransitions();
    }

    _pose.Begin();
    // StartFade sets `_next` only with a duration above zero, so the division holds. At 0.1 of
    // 0.25 seconds the shares are 0.6 and 0.4. A fade begun in this very step is at 0 and still
    // shows the old state in full.
    const float faded = _next.state >= 0 ? Clamp01(_fadeElapsed / _fadeDuration) : 0;
    if (_fadesFromFrozen && _next.state >= 0)
        _pose.AddFrozen(1 - faded);
    else
        AddToPose(_current, 1 - faded);
    if (_next.state >= 0)
        AddToPose(_next, faded);
    _pose.End();
    _pose.Apply();
    // Last, so that handlers find the bones in this frame's pose and may call Play or
    // SetController without upsetting a blend half made.
    Dispatch();
}

} // namespace Engine
