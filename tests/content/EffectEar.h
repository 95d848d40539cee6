#pragma once

#include "content/audio/GameSoundType.h"
#include "interface/sound/SoundComponent.h"
#include "interface/sound/SoundService.h"
#include "platform/Time.h"
#include "support/CapturedMix.h"

#include <map>
#include <optional>
#include <string_view>

namespace Testing {

/// Listens to the game's effects through the captured mix: an effect is heard at the frame where its source starts
/// and the mix carries sound. Call `Listen` once a frame.
class EffectEar {
public:
    explicit EffectEar(const CapturedMix& mix) : _mix(&mix) {}

    void Listen(const Orvane::SoundSystem::SoundService& sounds)
    {
        for (std::string_view name : Orvane::Content::GameSoundType::All) {
            const Engine::Ref<Orvane::SoundSystem::SoundComponent> sound = sounds.Get(name);
            const bool playing = sound && sound->GetAudioSource().IsPlaying();
            if (playing && !_playing[name] && _mix->Peak() > 0.01f)
                _heard.emplace(name, Engine::Time::Now());
            _playing[name] = playing;
        }
        loudest = std::max(loudest, _mix->Peak());
    }

    /// When the effect was first heard.
    std::optional<double> HeardAt(std::string_view name) const
    {
        const auto found = _heard.find(name);
        return found == _heard.end() ? std::nullopt : std::optional(found->second);
    }

    /// The loudest sample of every frame listened to.
    float loudest = 0;

private:
    const CapturedMix* _mix;
    std::map<std::string_view, double> _heard;
    std::map<std::string_view, bool> _playing;
};

} // namespace Testing
