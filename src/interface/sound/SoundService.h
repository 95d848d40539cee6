#pragma once

/// Plays sound effects by name and owns the player's sound switch. Each effect is a `SoundComponent` that registers
/// itself here while it is enabled; with the switch off, no effect plays.

#include "core/registry/BaseService.h"
#include "platform/object/Event.h"

#include <string_view>
#include <vector>

namespace Engine {
class AudioMixerGroup;
class AudioMixerSnapshot;
} // namespace Engine

namespace Orvane::SoundSystem {

class SoundComponent;

class SoundService final : public BaseService<SoundService> {
public:
    static constexpr int ExecutionOrder = -99;

    /// Authored: where every effect's source plays into.
    Engine::Ref<Engine::AudioMixerGroup> soundMixerGroup;

    /// Raised after each write of the switch.
    Engine::Event<bool> OnSoundStatusChanged;

    static constexpr std::string_view KeyPrefix = "Vyra.SoundService";
    std::string SaveKeyPrefix() const override { return std::string(KeyPrefix); }

    /// Read from the save store on every use; on until the player turns it off.
    bool IsSoundEnabled() const { return SavedSwitch(); }
    /// The same, for effects that play without a service.
    static bool SavedSwitch();
    /// Saves the switch, tells the listeners and, when off, stops every effect.
    void SetIsSoundEnabled(bool value);

    const Engine::Ref<Engine::AudioMixerGroup>& SoundMixerGroup() const { return soundMixerGroup; }
    /// In order of registration.
    const std::vector<Engine::Ref<SoundComponent>>& SoundList() const { return _soundList; }

    /// Effects of one name may be registered more than once; the first one plays.
    void Add(SoundComponent& sound);
    void Remove(SoundComponent& sound);

    /// The first registered effect of the name, or none with a line in the log.
    Engine::Ref<SoundComponent> Get(std::string_view name) const;
    bool Has(std::string_view name) const;
    void Play(std::string_view name) const;

    void PauseAll() const;
    void UnPauseAll() const;
    void StopAll() const;

    void TransitionToSnapshot(Engine::AudioMixerSnapshot& snapshot, float duration = 0.5f);

private:
    std::vector<Engine::Ref<SoundComponent>> _soundList;
};

} // namespace Orvane::SoundSystem
