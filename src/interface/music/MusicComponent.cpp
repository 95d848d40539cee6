/*
 * Turns play, pause, resume and stop into volume fades on the track's audio source. `Play` and
 * `UnPause` end in `FadeIn`, which starts the source when the fade starts; `Pause` and `Stop` fade
 * to 0 and act on the source when the fade completes. Each of these kills the source's running
 * tweens first, so the latest request wins. `_hasBegun` and `_isPaused` let `HasFinished` tell a
 * track that ran out from one that is waiting or paused.
 */
#include "interface/music/MusicComponent.h"

#include "core/registry/Vyra.h"
#include "interface/music/MusicService.h"
#include "interface/music/MusicType.h"
#include "platform/scene/Scenes.h"

#include <algorithm>
#include <cmath>

namespace Orvane::MusicSystem {

using Engine::Ref;

bool MusicComponent::IsMusicEnabled() const
{
    return MusicService::SavedSwitch();
}

MusicComponent& MusicComponent::SetDefaults()
{
    const Ref<MusicService> service = Vyra::GetService<MusicService>();
    ApplyDefaults(service ? service->MusicMixerGroup() : nullptr, 0);
    // The source itself was just set to 0, so the authored volume is kept here as the level for
    // the first fade in.
    _previousVolume = volume;
    return *this;
}

MusicComponent& MusicComponent::SetVolume(float value)
{
    GetAudioSource().SetVolume(value);
    _previousVolume = value;
    return *this;
}

MusicComponent& MusicComponent::SetRandomClip()
{
    TryRandomClip();
    return *this;
}

MusicComponent& MusicComponent::SetRandomVolume(float minVolume, float maxVolume)
{
    return SetVolume(Engine::Random().Range(minVolume, maxVolume));
}

void MusicComponent::FadeToVolume(float target, float duration, Callback onComplete)
{
    // Stored at the start, not on completion: a track fading from 0.8 to 0.3 that is paused
    // halfway comes back at 0.3.
    _previousVolume = target;
    FadeSource(&Engine::Tweens::Volume, target, duration, WithSelf(std::move(onComplete)));
}

void MusicComponent::FadeToPitch(float target, float duration, Callback onComplete)
{
    FadeSource(&Engine::Tweens::Pitch, target, duration, WithSelf(std::move(onComplete)));
}

void MusicComponent::Play(bool stopAll, float crossFadeDuration)
{
    const Ref<MusicService> service = Vyra::GetService<MusicService>();
    if (!service)
        return;
    std::vector<Ref<MusicComponent>>& active = service->ActiveMusicList();
    if (std::find(active.begin(), active.end(), Ref<MusicComponent>(*this)) == active.end())
        active.emplace_back(*this);
    // Until its fade-in begins, a track that is not sounding has not begun, whatever it did before.
    if (!GetAudioSource().IsPlaying())
        _hasBegun = false;

    if (stopAll) {
        // Walks a copy, because `Stop` and the erase below both remove entries from `active`.
        for (const Ref<MusicComponent> other : std::vector(active)) {
            if (!other || AudioSystem::AudioNames::Matches(other->MusicName(), musicName))
                continue;
            if (IsMusicEnabled())
                other->Stop(crossFadeDuration);
            else
                std::erase(active, other);
        }
    }

    // While music is off the track waits, active and silent, for the switch.
    if (!IsMusicEnabled())
        return;
    FadeIn(crossFadeDuration, false);
    if (!loop)
        service->CleanUp();
}

void MusicComponent::Pause(float fadeOutDuration)
{
    Engine::AudioSource& source = GetAudioSource();
    Engine::Tweens::Kill(source);
    Engine::Tweens::Volume(source, 0, fadeOutDuration).OnComplete(*this, [this] {
        GetAudioSource().Pause();
        _isPaused = true;
    });
}

void MusicComponent::UnPause(float fadeInDuration)
{
    if (IsMusicEnabled())
        FadeIn(fadeInDuration, true);
}

void MusicComponent::Stop(float fadeOutDuration)
{
    // Leaves the list before the fade ends, so switching music on meanwhile cannot revive a track
    // that is on its way out.
    if (Vyra::HasService<MusicService>())
        std::erase(Vyra::GetService<MusicService>()->ActiveMusicList(), Ref<MusicComponent>(*this));
    Engine::AudioSource& source = GetAudioSource();
    Engine::Tweens::Kill(source);
    Engine::Tweens::Volume(source, 0, fadeOutDuration).OnComplete(*this, [this] { GetAudioSource().Stop(); });
}

bool MusicComponent::HasFinished()
{
    return _hasBegun && !_isPaused && !GetAudioSource().IsPlaying();
}

std::vector<AudioSystem::AudioNames::NameChoice> MusicComponent::GetMusicNames()
{
    return AudioSystem::AudioNames::ChoicesOf(MusicType::All);
}

std::function<void()> MusicComponent::WithSelf(Callback callback)
{
    if (!callback)
        return {};
    // An empty callback was returned as an empty function above; wrapping it would throw
    // `std::bad_function_call` when called.
    return [this, callback = std::move(callback)] { callback(*this); };
}

void MusicComponent::FadeIn(float duration, bool isResume)
{
    Engine::AudioSource& source = GetAudioSource();
    Engine::Tweens::Kill(source);
    // `UnPause` comes here without the reset that `Play` does. Until the fade starts, a silent
    // source must not count as finished.
    if (!source.IsPlaying())
        _hasBegun = false;
    Engine::Tweens::Volume(source, _previousVolume, duration).OnStart(*this, [this, isResume] {
        Engine::AudioSource& playing = GetAudioSource();
        if (isResume) {
            // Position 0 means there is nothing to resume: a track made active while music was off
            // starts here, while one paused at 42 seconds continues from there.
            if (std::abs(playing.Time()) < 1e-6f)
                playing.Play();
            else
                playing.UnPause();
        } else if (!playing.IsPlaying()) {
            // Silenced first, so the track does not burst in at a volume left on the source. One
            // still sounding skips this and keeps its position.
            playing.SetVolume(0);
            playing.Play();
        }
        _hasBegun = true;
        _isPaused = false;
    });
}

void MusicComponent::Awake()
{
    if (persist)
        Engine::Scenes::KeepAcrossLoads(GetGameObject());
    SetDefaults();
}

void MusicComponent::OnEnable()
{
    // `Add` may destroy this object at once when its name is taken, so nothing may touch the track
    // after this call.
    if (const Ref<MusicService> service = Vyra::GetService<MusicService>())
        service->Add(*this);
}

void MusicComponent::OnDisable()
{
    if (Vyra::HasService<MusicService>())
        Vyra::GetService<MusicService>()->Remove(*this);
}

} // namespace Orvane::MusicSystem
