#pragma once

/// Plays music by name with cross-fades and owns the player's music switch. Each track is a `MusicComponent` that
/// registers itself here while it is enabled. The active tracks are those playing or asked to play: switching music
/// off fades them out and pauses them, switching it on fades them back in.

#include "core/registry/BaseService.h"
#include "platform/Tasks.h"
#include "platform/object/Event.h"

#include <string_view>
#include <vector>

namespace Engine {
class AudioMixerGroup;
class AudioMixerSnapshot;
} // namespace Engine

namespace Orvane::MusicSystem {

class MusicComponent;

class MusicService final : public BaseService<MusicService> {
public:
    static constexpr int ExecutionOrder = -99;

    /// Authored: where every track's source plays into.
    Engine::Ref<Engine::AudioMixerGroup> musicMixerGroup;

    /// Raised after each write of the switch.
    Engine::Event<bool> OnMusicStatusChanged;

    static constexpr std::string_view KeyPrefix = "Vyra.MusicService";
    std::string SaveKeyPrefix() const override { return std::string(KeyPrefix); }

    /// Read from the save store on every use; on until the player turns it off.
    bool IsMusicEnabled() const { return SavedSwitch(); }
    /// Saves the switch, tells the listeners, and fades the active tracks in or out.
    void SetIsMusicEnabled(bool value);
    static bool SavedSwitch();

    const Engine::Ref<Engine::AudioMixerGroup>& MusicMixerGroup() const { return musicMixerGroup; }
    /// Registered tracks, in order of registration.
    std::vector<Engine::Ref<MusicComponent>>& MusicList() { return _musicList; }
    void SetMusicList(std::vector<Engine::Ref<MusicComponent>> list) { _musicList = std::move(list); }
    std::vector<Engine::Ref<MusicComponent>>& ActiveMusicList() { return _activeMusicList; }
    void SetActiveMusicList(std::vector<Engine::Ref<MusicComponent>> list) { _activeMusicList = std::move(list); }

    /// A second track of a registered name is refused; a persistent one destroys itself.
    void Add(MusicComponent& music);
    /// Fades the track out and unregisters it.
    void Remove(MusicComponent& music);

    /// The registered track of the name, or none with a line in the log.
    Engine::Ref<MusicComponent> Get(std::string_view name) const;
    bool Has(std::string_view name) const;
    /// Cross-fades to the named track over a second.
    void Play(std::string_view name) const;

    /// Over the active tracks, each with a fade of a second.
    void PauseAll();
    void UnPauseAll();
    void StopAll();

    void TransitionToSnapshot(Engine::AudioMixerSnapshot& snapshot, float duration = 0.5f);

    /// Makes sure that tracks that do not loop leave the active list once they have played to their end.
    void CleanUp();

private:
    /// Passes a second apart while any track is active.
    Engine::Task CRCleanUp();

    std::vector<Engine::Ref<MusicComponent>> _musicList;
    std::vector<Engine::Ref<MusicComponent>> _activeMusicList;
    Engine::TaskHandle _cleanUpCoroutine;
};

} // namespace Orvane::MusicSystem
