/*
 * Keeps two lists of tracks: the registered ones, searched by name, and the active ones, which
 * tracks join and leave through their own `Play` and `Stop`. The switch works on the active list
 * alone, and pausing leaves entries in it, which is how switching music on knows what to bring
 * back. A routine started on demand stops active tracks that have run out.
 */
#include "interface/music/MusicService.h"

#include "core/save/SaveService.h"
#include "interface/audio/AudioNames.h"
#include "interface/music/MusicComponent.h"
#include "platform/Audio.h"

#include <algorithm>

namespace Orvane::MusicSystem {

using SaveSystem::SaveService;

namespace {

std::string SwitchKey()
{
    return std::string(MusicService::KeyPrefix) + ".IsMusicEnabled";
}

const std::string& NameOf(const MusicComponent& music)
{
    return music.MusicName();
}

} // namespace

bool MusicService::SavedSwitch()
{
    return SaveService::Get(SwitchKey(), true);
}

void MusicService::SetIsMusicEnabled(bool value)
{
    // Must be saved before `UnPauseAll`: each track reads the saved switch in `UnPause` and would
    // do nothing while it still said off.
    SaveService::Set(SwitchKey(), value);
    OnMusicStatusChanged.Raise(value);
    if (value)
        UnPauseAll();
    else
        PauseAll();
}

void MusicService::Add(MusicComponent& music)
{
    const Engine::Ref<MusicComponent> entry(music);
    if (std::find(_musicList.begin(), _musicList.end(), entry) != _musicList.end())
        return;
    // A refused track that is not persistent stays alive but unregistered, so lookups by name keep
    // finding the first one.
    if (Has(music.MusicName())) {
        Engine::Log::Info("Multiple music items added: " + music.MusicName());
        if (music.Persist()) {
            Engine::Log::Info("Destroying duplicate: " + music.MusicName());
            // `music` is gone after this line and must not be used again.
            Engine::DestroyImmediate(music.GetGameObject());
        }
        return;
    }
    _musicList.push_back(entry);
}

void MusicService::Remove(MusicComponent& music)
{
    const auto entry = std::find(_musicList.begin(), _musicList.end(), Engine::Ref<MusicComponent>(music));
    if (entry == _musicList.end())
        return;
    // `Stop` erases from the active list only, so `entry` still points into `_musicList` for the
    // erase below.
    music.Stop(1);
    _musicList.erase(entry);
}

Engine::Ref<MusicComponent> MusicService::Get(std::string_view name) const
{
    const Engine::Ref<MusicComponent> found = AudioSystem::AudioNames::FindFirst(_musicList, name, NameOf);
    if (!found)
        Engine::Log::Info("Can't find music: " + std::string(name));
    return found;
}

bool MusicService::Has(std::string_view name) const
{
    return bool(AudioSystem::AudioNames::FindFirst(_musicList, name, NameOf));
}

void MusicService::Play(std::string_view name) const
{
    // An unknown name leaves the current music playing, since the other tracks are stopped only
    // from within the found track's `Play`.
    if (const Engine::Ref<MusicComponent> music = Get(name))
        music->Play(true, 1);
}

void MusicService::PauseAll()
{
    // A copy, since a track may leave the list meanwhile.
    for (const Engine::Ref<MusicComponent> music : std::vector(_activeMusicList)) {
        if (music)
            music->Pause(1);
    }
}

void MusicService::UnPauseAll()
{
    for (const Engine::Ref<MusicComponent> music : std::vector(_activeMusicList)) {
        if (music)
            music->UnPause(1);
    }
}

void MusicService::StopAll()
{
    // The copy is essential here: `Stop` erases the track from `_activeMusicList` during the walk.
    for (const Engine::Ref<MusicComponent> music : std::vector(_activeMusicList)) {
        if (music)
            music->Stop(1);
    }
}

void MusicService::TransitionToSnapshot(Engine::AudioMixerSnapshot& snapshot, float duration)
{
    snapshot.TransitionTo(duration);
}

void MusicService::CleanUp()
{
    // A pass that finds nothing active ends the routine; the next track that does not loop starts it again.
    if (!_cleanUpCoroutine.IsRunning())
        _cleanUpCoroutine = StartRoutine(CRCleanUp());
}

Engine::Task MusicService::CRCleanUp()
{
    while (true) {
        // Destroyed tracks are dropped first, since they would otherwise keep the list from
        // emptying and the routine from ending.
        std::erase_if(_activeMusicList, [](const Engine::Ref<MusicComponent>& music) { return !music; });
        if (_activeMusicList.empty())
            co_return;
        for (const Engine::Ref<MusicComponent> music : std::vector(_activeMusicList)) {
            // A track that ends 0.3 seconds after one pass is stopped by the next, about 0.7
            // seconds later. Paused and looping tracks stay, and keep the passes going.
            if (music && music->HasFinished())
                music->Stop(1);
        }
        co_await Engine::Seconds(1);
    }
}

} // namespace Orvane::MusicSystem
