/*
 * Gives audio tests a scene whose clips are made in memory, so they need no sound files. SetUp
 * brings up the core fixture and then both services, and the builders add sounds and tracks that
 * play constant tones. CaptureMix provides an output of the test's own as the global one and hands
 * it back.
 */
#pragma once

#include "core/CoreTest.h"
#include "interface/music/MusicComponent.h"
#include "interface/music/MusicService.h"
#include "interface/sound/SoundComponent.h"
#include "interface/sound/SoundService.h"
#include "platform/Audio.h"
#include "support/CapturedMix.h"

namespace Testing {

using Orvane::MusicSystem::MusicComponent;
using Orvane::MusicSystem::MusicService;
using Orvane::SoundSystem::SoundComponent;
using Orvane::SoundSystem::SoundService;

/// A clip that holds one level throughout, so that a mix shows how loud it plays.
inline std::shared_ptr<AudioClip> Tone(float seconds, float level = 0.25f)
{
    constexpr int rate = 8000;
    // One channel at 8000 samples a second: half a second makes 4000 samples, and a part of a
    // sample is cut off.
    return AudioClip::Create("Tone", std::vector<float>(std::size_t(seconds * rate), level), 1, rate);
}

/// A running engine with the sound and music services on one object of the scene.
class AudioTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        MakeServices();
    }

    void MakeServices()
    {
        GameObject& object = NewObject("Audio");
        sounds = &object.AddComponent<SoundService>();
        music = &object.AddComponent<MusicService>();
    }

    static SoundComponent& NewSound(std::string name, std::vector<std::shared_ptr<AudioClip>> clips = {Tone(1)})
    {
        return Build([&](GameObject& object) -> SoundComponent& {
            auto& sound = object.AddComponent<SoundComponent>();
            sound.soundName = std::move(name);
            sound.volume = 1;
            sound.clips = std::move(clips);
            return sound;
        });
    }

    static MusicComponent& NewTrack(std::string name, float seconds = 10, bool loop = true, bool persist = false)
    {
        return Build([&](GameObject& object) -> MusicComponent& {
            auto& track = object.AddComponent<MusicComponent>();
            track.musicName = std::move(name);
            track.clips = {Tone(seconds)};
            track.loop = loop;
            track.persist = persist;
            return track;
        });
    }

    CapturedMix& CaptureMix()
    {
        auto output = std::make_shared<CapturedMix>();
        ProvideGlobal<IAudioOutput>(output);
        // The local pointer ends here, so the reference relies on the global to keep the output
        // alive.
        return *output;
    }

    // Not owned: both are null until MakeServices has run and dangle once their object is
    // destroyed.
    SoundService* sounds = nullptr;
    MusicService* music = nullptr;
};

} // namespace Testing
