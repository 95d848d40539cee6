#pragma once

/// One sound effect: an audio source on its object and the name it is played by. While enabled it is registered with
/// the sound service; a second play while it sounds layers over the first instead of restarting it.

#include "interface/audio/AudioItem.h"
#include "interface/audio/AudioNames.h"

#include <string>

namespace Orvane::SoundSystem {

class SoundComponent final : public AudioSystem::AudioItem<SoundComponent> {
public:
    /// After the services of its scene.
    static constexpr int ExecutionOrder = -10;

    /// Authored: the name it is played by, one of `SoundType`'s for the standard effects.
    std::string soundName;
    bool addToService = true;

    const std::string& SoundName() const { return soundName; }
    /// The sound service's switch.
    bool IsSoundEnabled() const;

    /// The authored fields on the source, which plays into the service's group and only on demand.
    SoundComponent& SetDefaults();
    SoundComponent& SetVolume(float value);
    /// Logs, and keeps the clip, when there are not two clips to choose from.
    SoundComponent& SetRandomClip();
    SoundComponent& SetRandomVolume(float minVolume, float maxVolume);

    void FadeToVolume(float target, float duration = 0.5f, std::function<void()> onComplete = {});
    void FadeToPitch(float target, float duration = 0.5f, std::function<void()> onComplete = {});

    /// Nothing while sound is off.
    void Play();
    void Pause();
    /// Only while sound is on.
    void UnPause();
    void Stop(); // NOLINT(bugprone-virtual-near-miss): not a step of the frame

    /// "Common/ButtonTap" and the like, for authoring tools.
    static std::vector<AudioSystem::AudioNames::NameChoice> GetSoundNames();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Orvane::SoundSystem
