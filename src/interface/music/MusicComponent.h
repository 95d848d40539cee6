#pragma once

/// One music track: an audio source on its object and the name it is played by. While enabled it is registered with
/// the music service. A track is silent until faded in, and fades go to its full volume as last set.

#include "interface/audio/AudioItem.h"
#include "interface/audio/AudioNames.h"

#include <string>

namespace Orvane::MusicSystem {

class MusicComponent final : public AudioSystem::AudioItem<MusicComponent> {
public:
    /// After the services of its scene.
    static constexpr int ExecutionOrder = -10;

    using Callback = std::function<void(MusicComponent&)>;

    /// Authored: the name it is played by, one of `MusicType`'s for the standard tracks.
    std::string musicName;
    /// The object survives scene loads, and a later track of its name destroys itself.
    bool persist = false;

    MusicComponent() { loop = true; }

    const std::string& MusicName() const { return musicName; }
    bool Persist() const { return persist; }
    /// The music service's switch.
    bool IsMusicEnabled() const;

    /// The authored fields on the source, at volume 0, playing into the service's group and only on demand.
    MusicComponent& SetDefaults();
    /// The source's volume, and the one that fades in go to.
    MusicComponent& SetVolume(float value);
    MusicComponent& SetRandomClip();
    MusicComponent& SetRandomVolume(float minVolume, float maxVolume);

    void FadeToVolume(float target, float duration = 0.5f, Callback onComplete = {});
    void FadeToPitch(float target, float duration = 0.5f, Callback onComplete = {});

    /// Makes the track active and fades it in; with `stopAll`, the other active tracks fade out. While music is off
    /// the track only becomes active.
    void Play(bool stopAll = true, float crossFadeDuration = 1);
    /// Stays active.
    void Pause(float fadeOutDuration = 1);
    /// Only while music is on: resumes, or starts a track that has not played yet.
    void UnPause(float fadeInDuration = 1);
    /// Leaves the active list.
    void Stop(float fadeOutDuration = 1); // NOLINT(bugprone-virtual-near-miss): not a step of the frame

    /// Has begun to sound since it was last asked to play, and has gone silent by itself since.
    bool HasFinished();

    static std::vector<AudioSystem::AudioNames::NameChoice> GetMusicNames();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FadeIn(float duration, bool isResume);
    std::function<void()> WithSelf(Callback callback);

    float _previousVolume = 0.75f;
    bool _hasBegun = false;
    bool _isPaused = false;
};

} // namespace Orvane::MusicSystem
