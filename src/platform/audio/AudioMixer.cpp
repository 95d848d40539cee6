/*
 * Works out the volume of each group from snapshots, transitions and exposed parameters. Groups
 * are known by their index, which also addresses the volumes of every snapshot and the start
 * values in `_from`, so these lists must grow together. `TransitionTo` records a starting point, a
 * target and a time; nothing is advanced per frame, as `BlendedVolume` computes the present value
 * from the clock whenever it is asked. A parameter that has been set overrides the blend for its
 * group until it is cleared.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/Runtime.h"
#include "platform/Time.h"
#include "platform/math/Scalar.h"

#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {

float Decibels(float value)
{
    // NaN is caught first because clamping would not reliably remove it; it becomes 0 dB, which
    // leaves the sound unchanged.
    return std::isnan(value) ? 0.f : Clamp(value, AudioMixer::Silence, AudioMixer::Loudest);
}

float GainOf(float decibels)
{
    // The lower limit counts as true silence, not as a very small gain. Above it, 0 dB gives 1 and
    // each further 20 dB multiplies the gain by 10.
    return decibels <= AudioMixer::Silence ? 0.f : std::pow(10.f, decibels / 20.f);
}

double GameNow()
{
    // Mixers can be used with no engine running; the clock then reads 0.
    return Runtime::Exists() ? Time::Now() : 0.0;
}

} // namespace

AudioMixerGroup* AudioMixerGroup::Parent() const
{
    return _parent < 0 ? nullptr : _mixer->_groups[std::size_t(_parent)].get();
}

float AudioMixerGroup::Volume() const
{
    // A group may be exposed under several names, and the first of them that has a value decides.
    // Parameters without one are passed over.
    for (const auto& parameter : _mixer->_parameters) {
        if (parameter.group == _index && parameter.value)
            return *parameter.value;
    }
    return _mixer->BlendedVolume(_index);
}

float AudioMixerGroup::Gain() const
{
    float gain = 1;
    // Gains multiply up to the master group, whose parent is null. The walk ends early at 0, since
    // nothing above could make the group heard again.
    for (const AudioMixerGroup* group = this; group && gain > 0; group = group->Parent())
        gain *= GainOf(group->Volume());
    return gain;
}

int AudioMixerSnapshot::IndexOf(const AudioMixerGroup& group) const
{
    // Another mixer's group carries an index that could silently pick the wrong volume here.
    if (&group.Mixer() != _mixer)
        throw std::invalid_argument("The group '" + group.Name() + "' belongs to another mixer");
    return group._index;
}

float AudioMixerSnapshot::Volume(const AudioMixerGroup& group) const
{
    return _volumes[std::size_t(IndexOf(group))];
}

void AudioMixerSnapshot::SetVolume(const AudioMixerGroup& group, float decibels)
{
    _volumes[std::size_t(IndexOf(group))] = Decibels(decibels);
}

void AudioMixerSnapshot::TransitionTo(float seconds)
{
    _mixer->TransitionTo(*this, seconds);
}

AudioMixer::AudioMixer(std::string mixerName)
{
    name = std::move(mixerName);
    // The master group has index 0 and no parent, hence -1. The first snapshot and `_from` start
    // with one value each to match.
    _groups.emplace_back(new AudioMixerGroup(*this, "Master", 0, -1));
    _snapshots.emplace_back(new AudioMixerSnapshot(*this, "Snapshot", {0.f}));
    _from = {0.f};
}

AudioMixer::AudioMixer(const AudioMixer& other)
    : Asset(other),
      _parameters(other._parameters),
      _from(other._from),
      _target(other._target),
      _start(other._start),
      _seconds(other._seconds)
{
    // Groups and snapshots refer back to their mixer, so they are made anew for this one and not
    // shared. Keeping the order and indices lets the copied parameters, parents and start values
    // still fit, and a transition under way goes on in the copy.
    for (const auto& group : other._groups)
        _groups.emplace_back(new AudioMixerGroup(*this, group->_name, group->_index, group->_parent));
    for (const auto& snapshot : other._snapshots)
        _snapshots.emplace_back(new AudioMixerSnapshot(*this, snapshot->_name, snapshot->_volumes));
}

AudioMixerGroup& AudioMixer::AddGroup(std::string groupName, const AudioMixerGroup* parent)
{
    if (parent && &parent->Mixer() != this)
        throw std::invalid_argument("The group '" + parent->Name() + "' belongs to another mixer");
    // The blend's start values grow with the groups, so a transition under way carries the new group along.
    const int index = int(_groups.size());
    // Without a given parent the group goes under the master, index 0.
    _groups.emplace_back(new AudioMixerGroup(*this, std::move(groupName), index, parent ? parent->_index : 0));
    // Each snapshot needs a volume for the new group, or its index would run past their ends.
    for (const auto& snapshot : _snapshots)
        snapshot->_volumes.push_back(0);
    _from.push_back(0);
    return *_groups.back();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view groupName) const
{
    for (const auto& group : _groups) {
        if (group->Name() == groupName)
            return group.get();
    }
    return nullptr;
}

AudioMixerSnapshot& AudioMixer::AddSnapshot(std::string snapshotName)
{
    // A new snapshot starts from the default snapshot's volumes, so it already has one for every
    // group.
    _snapshots.emplace_back(new AudioMixerSnapshot(*this, std::move(snapshotName), DefaultSnapshot()._volumes));
    return *_snapshots.back();
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view snapshotName) const
{
    for (const auto& snapshot : _snapshots) {
        if (snapshot->Name() == snapshotName)
            return snapshot.get();
    }
    return nullptr;
}

void AudioMixer::ExposeVolume(const AudioMixerGroup& group, std::string parameter)
{
    if (&group.Mixer() != this)
        throw std::invalid_argument("The group '" + group.Name() + "' belongs to another mixer");
    if (ParameterIndex(parameter) >= 0)
        throw std::invalid_argument("The mixer '" + name + "' already exposes '" + parameter + "'");
    // No value yet: the group keeps following the blend until `SetFloat` gives one.
    _parameters.push_back({std::move(parameter), group._index, std::nullopt});
}

int AudioMixer::ParameterIndex(std::string_view parameterName) const
{
    for (std::size_t index = 0; index < _parameters.size(); ++index) {
        if (_parameters[index].name == parameterName)
            return int(index);
    }
    return -1;
}

bool AudioMixer::SetFloat(std::string_view parameter, float value)
{
    const int index = ParameterIndex(parameter);
    // The value is limited before it is stored, so `GetFloat` may return something other than what
    // was set.
    if (index >= 0)
        _parameters[std::size_t(index)].value = Decibels(value);
    return index >= 0;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const
{
    const int index = ParameterIndex(parameter);
    if (index < 0)
        return std::nullopt;
    const Parameter& found = _parameters[std::size_t(index)];
    return found.value ? *found.value : BlendedVolume(found.group);
}

bool AudioMixer::ClearFloat(std::string_view parameter)
{
    const int index = ParameterIndex(parameter);
    // Hands the group back to the blend at whatever point that has reached, with no fade of its
    // own.
    if (index >= 0)
        _parameters[std::size_t(index)].value.reset();
    return index >= 0;
}

void AudioMixer::TransitionTo(const AudioMixerSnapshot& snapshot, float seconds)
{
    if (&snapshot.Mixer() != this)
        throw std::invalid_argument("The snapshot '" + snapshot.Name() + "' belongs to another mixer");
    std::vector<float> from(_groups.size());
    // Read before the target and times below change, since `BlendedVolume` depends on them. A
    // transition cut short at the midpoint from 0 to -20 dB thus lets the next one start at -10
    // instead of jumping. Volumes set through parameters play no part in it.
    for (std::size_t group = 0; group < from.size(); ++group)
        from[group] = BlendedVolume(int(group));
    _from = std::move(from);
    for (std::size_t index = 0; index < _snapshots.size(); ++index) {
        if (_snapshots[index].get() == &snapshot)
            _target = int(index);
    }
    _start = GameNow();
    // Zero, negative and non-finite times all become 0, which `Progress` treats as finished, so
    // the snapshot applies at once.
    _seconds = std::isfinite(seconds) && seconds > 0 ? seconds : 0.f;
}

float AudioMixer::Progress() const
{
    const double elapsed = GameNow() - _start;
    // A clock that went back belongs to a new run of the engine, in which an earlier blend is long over.
    if (_seconds <= 0 || elapsed < 0)
        return 1;
    // Half a second into a 2 second transition gives 0.25; past the end it stays at 1.
    return Clamp01(float(elapsed / _seconds));
}

float AudioMixer::BlendedVolume(int group) const
{
    const float to = _snapshots[std::size_t(_target)]->_volumes[std::size_t(group)];
    // The blend is linear in decibels, not in gain. Leaving it unclamped is fine because
    // `Progress` stays within 0 and 1.
    return LerpUnclamped(_from[std::size_t(group)], to, Progress());
}

} // namespace Engine
