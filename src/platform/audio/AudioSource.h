#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

/// Plays clips on its object: a clip of its own, which may loop, and any number of one-shots over it. What plays, and
/// where in its clip it is, moves on with the engine's clock, whether or not a device hears it.
class AudioSource final : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    /// For the next `Play`: a clip that is playing plays on.
    void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }

    float Volume() const { return _volume; }
    /// From 0 to 1.
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    /// How fast, from -3 to 3: 2 plays an octave higher in half the time, and below 0 plays backwards.
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    /// A muted source plays on in silence.
    bool Mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    /// Plays the clip whenever the source is enabled. On at the start.
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }
    /// Where its sound goes; with none, or once its mixer is gone, straight to the output.
    const Ref<AudioMixerGroup>& OutputMixerGroup() const { return _output; }
    void SetOutputMixerGroup(Ref<AudioMixerGroup> group) { _output = group; }

    /// Starts the clip from its beginning, in place of any play of it that is under way. One-shots play on.
    void Play();
    /// Ends the clip and every one-shot.
    void Stop(); // NOLINT(bugprone-virtual-near-miss): not a step of the frame
    /// Holds what is playing where it is.
    void Pause();
    /// Goes on from where `Pause` held.
    void UnPause();
    /// Plays `clip` once, over whatever else plays, at the source's volume times `volumeScale`.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

    /// Whether the clip or a one-shot plays, and is not paused.
    bool IsPlaying() const;
    /// Seconds into the clip: where it plays or is paused, else 0.
    float Time() const;
    /// Moves a play of the clip that is under way.
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double position; ///< In the clip's frames.
        float volumeScale;
        bool isOneShot;
        bool isPaused = false;
        float lastGain = -1; ///< What the last mix ended on, so that a change of volume glides; below 0 before any.
    };

    /// Adds the sound of the next `frames` to `mix`, which holds as many stereo frames.
    void MixInto(std::span<float> mix, std::int64_t frames);
    /// Moves every voice on by `frames` of the mix, and ends those that reach the end of a clip that does not loop.
    void Advance(std::int64_t frames);
    /// The clip's frames that one frame of the mix moves on.
    double StepOf(const Voice& voice) const;
    Voice* ClipVoice();
    const Voice* ClipVoice() const;
    bool CanPlay() const;

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = true;
    Ref<AudioMixerGroup> _output;
    std::vector<Voice> _voices;
};

} // namespace Engine
