/*
 * Drives one audio source and keeps its registration with the sound service in step with enabling.
 * Awake applies the defaults, OnEnable adds the component and OnDisable takes it out. The saved
 * switch gates Play and UnPause, while Pause and Stop go through whatever its value. The setters
 * return the component, so calls can be chained.
 */
#include "interface/sound/SoundComponent.h"

#include "core/registry/Vyra.h"
#include "interface/sound/SoundService.h"
#include "interface/sound/SoundType.h"

namespace Orvane::SoundSystem {

bool SoundComponent::IsSoundEnabled() const
{
    return SoundService::SavedSwitch();
}

SoundComponent& SoundComponent::SetDefaults()
{
    const Engine::Ref<SoundService> service = Vyra::GetService<SoundService>();
    // Without a service the mixer group is null, and the authored volume is applied all the same.
    ApplyDefaults(service ? service->SoundMixerGroup() : nullptr, volume);
    return *this;
}

SoundComponent& SoundComponent::SetVolume(float value)
{
    GetAudioSource().SetVolume(value);
    return *this;
}

SoundComponent& SoundComponent::SetRandomClip()
{
    if (!TryRandomClip())
        Engine::Log::Info("You have only one clip in clips list. Can't set random clip!");
    return *this;
}

SoundComponent& SoundComponent::SetRandomVolume(float minVolume, float maxVolume)
{
    return SetVolume(Engine::Random().Range(minVolume, maxVolume));
}

void SoundComponent::FadeToVolume(float target, float duration, std::function<void()> onComplete)
{
    FadeSource(&Engine::Tweens::Volume, target, duration, std::move(onComplete));
}

void SoundComponent::FadeToPitch(float target, float duration, std::function<void()> onComplete)
{
    FadeSource(&Engine::Tweens::Pitch, target, duration, std::move(onComplete));
}

void SoundComponent::Play()
{
    // The switch is read on each call, so a change counts from the next play.
    if (!IsSoundEnabled())
        return;
    Engine::AudioSource& source = GetAudioSource();
    if (source.IsPlaying())
        source.PlayOneShot(source.Clip());
    else
        source.Play();
}

void SoundComponent::Pause()
{
    GetAudioSource().Pause();
}

void SoundComponent::UnPause()
{
    // A paused source stays paused while sound is off, so resuming cannot bring back what the
    // player turned off.
    if (IsSoundEnabled())
        GetAudioSource().UnPause();
}

void SoundComponent::Stop()
{
    GetAudioSource().Stop();
}

std::vector<AudioSystem::AudioNames::NameChoice> SoundComponent::GetSoundNames()
{
    return AudioSystem::AudioNames::ChoicesOf(SoundType::All);
}

void SoundComponent::Awake()
{
    SetDefaults();
}

void SoundComponent::OnEnable()
{
    if (!addToService)
        return;
    if (const Engine::Ref<SoundService> service = Vyra::GetService<SoundService>())
        service->Add(*this);
}

void SoundComponent::OnDisable()
{
    if (!Vyra::HasService<SoundService>())
        return;
    const Engine::Ref<SoundService> service = Vyra::GetService<SoundService>();
    // Has matches by name but Remove by identity: a component with addToService off may pass this
    // check through a registered namesake, and then nothing is erased.
    if (service->Has(soundName))
        service->Remove(*this);
}

} // namespace Orvane::SoundSystem
