#pragma once

/// What a sound effect and a music track have in common: an audio source on their own object, the authored volume,
/// pitch, loop and clips, and the operations that write the source directly. `Self` is the component class itself, so
/// that the setters chain.

#include "core/extensions/IEnumerableExtensions.h"
#include "platform/Audio.h"
#include "platform/Random.h"
#include "platform/scene/GameObject.h"

#include <functional>
#include <memory>
#include <vector>

namespace Orvane::AudioSystem {

template <class Self>
class AudioItem : public Engine::Component {
public:
    using Clip = std::shared_ptr<Engine::AudioClip>;

    /// Authored: the full volume from 0 to 1, the pitch from -3 to 3, and the clips, of which the first plays.
    float volume = 0.75f;
    float pitch = 1;
    bool loop = false;
    std::vector<Clip> clips;

    float Volume() const { return volume; }
    float Pitch() const { return pitch; }
    bool Loop() const { return loop; }
    const std::vector<Clip>& Clips() const { return clips; }

    /// The source on the object, found on first use.
    Engine::AudioSource& GetAudioSource()
    {
        if (!_audioSource)
            _audioSource = GetGameObject().template GetOrAddComponent<Engine::AudioSource>();
        return *_audioSource;
    }

    /// These write the source alone; the authored fields stay as they are.
    Self& SetClip(Clip clip)
    {
        GetAudioSource().SetClip(std::move(clip));
        return Me();
    }

    Self& SetPitch(float value)
    {
        GetAudioSource().SetPitch(value);
        return Me();
    }

    Self& SetLoop(bool loopStatus)
    {
        GetAudioSource().SetLoop(loopStatus);
        return Me();
    }

    Self& SetMute(bool muteStatus)
    {
        GetAudioSource().SetMute(muteStatus);
        return Me();
    }

    /// Both bounds included.
    Self& SetRandomPitch(float minPitch, float maxPitch)
    {
        return SetPitch(Engine::Random().Range(minPitch, maxPitch));
    }

    /// A source is what it plays on.
    void OnAttach() override { GetAudioSource(); }

protected:
    /// Readies the source for play on demand, at `startVolume`.
    void ApplyDefaults(Engine::Ref<Engine::AudioMixerGroup> group, float startVolume)
    {
        Engine::AudioSource& source = GetAudioSource();
        source.SetOutputMixerGroup(group);
        source.SetPlayOnAwake(false);
        source.SetClip(clips.empty() ? nullptr : clips.front());
        source.SetVolume(startVolume);
        source.SetPitch(pitch);
        source.SetLoop(loop);
        source.SetMute(false);
    }

    /// Puts a clip other than the current one on the source, drawn uniformly, and says whether there was a choice:
    /// with one clip or none there is not, and the source keeps its clip.
    bool TryRandomClip()
    {
        if (clips.size() <= 1)
            return false;
        const Clip current = GetAudioSource().Clip();
        GetAudioSource().SetClip(
            IEnumerableExtensions::GetRandom(clips, [&current](const Clip& clip) { return clip != current; }));
        return true;
    }

    /// Stops whatever tween moves the source, and starts one of `make` to `end`.
    // The check misses the move below, in a template.
    template <class Make>
    void FadeSource(Make make, float end, float duration,
                    std::function<void()> onComplete) // NOLINT(performance-unnecessary-value-param)
    {
        Engine::AudioSource& source = GetAudioSource();
        Engine::Tweens::Kill(source);
        Engine::Tween fade = make(source, end, duration);
        if (onComplete)
            fade.OnComplete(*this, std::move(onComplete));
    }

private:
    Self& Me() { return static_cast<Self&>(*this); }

    Engine::Ref<Engine::AudioSource> _audioSource;
};

} // namespace Orvane::AudioSystem
