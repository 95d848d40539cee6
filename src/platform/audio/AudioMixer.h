#pragma once

#include "platform/assets/Asset.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioMixerSnapshot.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

/// Groups that sources play into, the snapshots that set the groups' volumes, and the parameters that code may set
/// over the snapshots. It starts with the group "Master" and the snapshot "Snapshot".
class AudioMixer final : public Asset {
public:
    /// Decibels at which, and below which, a group is silent.
    static constexpr float Silence = -80;
    static constexpr float Loudest = 20;

    explicit AudioMixer(std::string mixerName);
    /// A mixer of its own with the same groups, snapshots, parameters and blend.
    AudioMixer(const AudioMixer& other);
    AudioMixer& operator=(const AudioMixer&) = delete;

    static std::shared_ptr<AudioMixer> Create(std::string mixerName)
    {
        return std::make_shared<AudioMixer>(std::move(mixerName));
    }

    std::shared_ptr<Asset> Copy() const override { return std::make_shared<AudioMixer>(*this); }

    AudioMixerGroup& Master() const { return *_groups.front(); }
    /// A group under `parent`, or under the master, at 0 decibels in every snapshot.
    AudioMixerGroup& AddGroup(std::string groupName, const AudioMixerGroup* parent = nullptr);
    /// The first of that name, or null.
    AudioMixerGroup* FindGroup(std::string_view groupName) const;

    /// A snapshot with the volumes of the first one.
    AudioMixerSnapshot& AddSnapshot(std::string snapshotName);
    AudioMixerSnapshot* FindSnapshot(std::string_view snapshotName) const;
    AudioMixerSnapshot& DefaultSnapshot() const { return *_snapshots.front(); }

    /// Names a group's volume so that code can set it. Throws `std::invalid_argument` for a group of another mixer or a
    /// name already taken.
    void ExposeVolume(const AudioMixerGroup& group, std::string parameter);
    /// Puts the value, in decibels, in place of what the snapshots say until it is cleared. False, and nothing done,
    /// when no parameter has the name.
    bool SetFloat(std::string_view parameter, float value);
    /// The value in effect, or nothing when no parameter has the name.
    std::optional<float> GetFloat(std::string_view parameter) const;
    /// Gives the parameter back to the snapshots.
    bool ClearFloat(std::string_view parameter);

    void TransitionTo(const AudioMixerSnapshot& snapshot, float seconds);
    /// Where the blend is going, or has arrived.
    AudioMixerSnapshot& TargetSnapshot() const { return *_snapshots[std::size_t(_target)]; }

private:
    friend class AudioMixerGroup;
    friend class AudioMixerSnapshot;

    struct Parameter {
        std::string name;
        int group;
        std::optional<float> value;
    };

    /// -1 when no parameter has the name.
    int ParameterIndex(std::string_view parameterName) const;
    /// The snapshots' blend for one group, now.
    float BlendedVolume(int group) const;
    /// How far the blend has come, from 0 to 1.
    float Progress() const;

    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
    std::vector<std::unique_ptr<AudioMixerSnapshot>> _snapshots;
    std::vector<Parameter> _parameters;

    // The blend goes from these volumes at `_start` (game time) to the target snapshot's `_seconds` later.
    std::vector<float> _from;
    int _target = 0;
    double _start = 0;
    float _seconds = 0;
};

} // namespace Engine
