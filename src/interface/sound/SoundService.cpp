/*
 * Keeps the list of registered effects, finds them by name and stores the sound switch in the save
 * store. Components add and remove themselves. Playing by name goes through Get to the component,
 * which checks the switch itself. The bulk calls walk a copy of the list and skip empty
 * references.
 */
#include "interface/sound/SoundService.h"

#include "core/save/SaveService.h"
#include "interface/sound/SoundComponent.h"
#include "platform/Audio.h"

#include <algorithm>

namespace Orvane::SoundSystem {

using SaveSystem::SaveService;

namespace {

std::string SwitchKey()
{
    // Gives "Vyra.SoundService.IsSoundEnabled"; under any other key, a choice already saved would
    // not be found.
    return std::string(SoundService::KeyPrefix) + ".IsSoundEnabled";
}

const std::string& NameOf(const SoundComponent& sound)
{
    return sound.SoundName();
}

} // namespace

bool SoundService::SavedSwitch()
{
    return SaveService::Get(SwitchKey(), true);
}

void SoundService::SetIsSoundEnabled(bool value)
{
    // Saved before the event is raised, so a listener that reads the switch sees the new value.
    // Turning it back on restarts nothing.
    SaveService::Set(SwitchKey(), value);
    OnSoundStatusChanged.Raise(value);
    if (!value)
        StopAll();
}

void SoundService::Add(SoundComponent& sound)
{
    const Engine::Ref<SoundComponent> entry(sound);
    // Compares the component, not its name: adding the same one twice changes nothing, while two
    // that share a name are both kept.
    if (std::find(_soundList.begin(), _soundList.end(), entry) != _soundList.end())
        return;
    // Asked before the push, or the new entry would match itself.
    if (Has(sound.SoundName()))
        Engine::Log::Info("Multiple sound items added: " + sound.SoundName());
    _soundList.push_back(entry);
}

void SoundService::Remove(SoundComponent& sound)
{
    const auto entry = std::find(_soundList.begin(), _soundList.end(), Engine::Ref<SoundComponent>(sound));
    if (entry != _soundList.end())
        _soundList.erase(entry);
}

Engine::Ref<SoundComponent> SoundService::Get(std::string_view name) const
{
    const Engine::Ref<SoundComponent> found = AudioSystem::AudioNames::FindFirst(_soundList, name, NameOf);
    if (!found)
        Engine::Log::Info("Can't find sound: " + std::string(name));
    return found;
}

bool SoundService::Has(std::string_view name) const
{
    return bool(AudioSystem::AudioNames::FindFirst(_soundList, name, NameOf));
}

void SoundService::Play(std::string_view name) const
{
    if (const Engine::Ref<SoundComponent> sound = Get(name))
        sound->Play();
}

void SoundService::PauseAll() const
{
    // A copy, so that effects may come and go meanwhile.
    for (const Engine::Ref<SoundComponent> sound : std::vector(_soundList)) {
        if (sound)
            sound->GetAudioSource().Pause();
    }
}

void SoundService::UnPauseAll() const
{
    for (const Engine::Ref<SoundComponent> sound : std::vector(_soundList)) {
        // Goes through the component rather than its source, so nothing resumes while the switch
        // is off.
        if (sound)
            sound->UnPause();
    }
}

void SoundService::StopAll() const
{
    for (const Engine::Ref<SoundComponent> sound : std::vector(_soundList)) {
        if (sound)
            sound->GetAudioSource().Stop();
    }
}

void SoundService::TransitionToSnapshot(Engine::AudioMixerSnapshot& snapshot, float duration)
{
    snapshot.TransitionTo(duration);
}

} // namespace Orvane::SoundSystem
