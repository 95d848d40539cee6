/*
 * Measures the game's sounds and music, first as sample data and then through a captured mix, and
 * tests the synthesiser by itself. The fixture puts both services and all the clips on one object,
 * so the tests can fetch a clip by name without loading the game. Loudness is judged by the
 * highest absolute sample, and pitch by how often the signal changes sign. The synthesiser tests
 * need no fixture and compare rendered samples with values worked out by hand or by formula.
 */
#include "content/audio/GameAudio.h"

#include "content/audio/GameSoundType.h"
#include "content/audio/Synth.h"
#include "core/CoreTest.h"
#include "interface/music/MusicComponent.h"
#include "interface/music/MusicService.h"
#include "interface/music/MusicType.h"
#include "interface/sound/SoundComponent.h"
#include "interface/sound/SoundService.h"
#include "interface/sound/SoundType.h"
#include "platform/Audio.h"
#include "support/CapturedMix.h"

#include <cmath>
#include <numbers>

namespace Testing {
namespace {

using namespace Orvane;
namespace Synth = Content::Synth;

class GameAudio : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        GameObject& object = NewObject("Audio");
        sounds = &object.AddComponent<SoundSystem::SoundService>();
        music = &object.AddComponent<MusicSystem::MusicService>();
        Content::AddSounds(object);
        Content::AddMusic(object, false);
    }

    // Returns void because a fatal assertion requires it. Such an assertion leaves this helper but
    // not the test that called it, so the caller's next checks still run.
    static void ExpectAudible(const std::shared_ptr<AudioClip>& clip, std::string_view name)
    {
        ASSERT_TRUE(clip) << name;
        float peak = 0;
        for (float sample : clip->Data()) {
            // Has to be checked for each sample: a comparison with NaN is false, so std::max would
            // keep the old peak and hide it.
            ASSERT_TRUE(std::isfinite(sample)) << name;
            peak = std::max(peak, std::abs(sample));
        }
        EXPECT_GT(peak, 0.05f) << name;
        // The small allowance is for float rounding in a clip whose peak is 0.9.
        EXPECT_LE(peak, 0.9f + 1e-6f) << name;
    }

    static float PeakOf(const AudioClip& clip)
    {
        float peak = 0;
        for (float sample : clip.Data())
            peak = std::max(peak, std::abs(sample));
        return peak;
    }

    // Both components belong to the "Audio" object. These are borrowed pointers, set anew for each
    // test by SetUp.
    SoundSystem::SoundService* sounds = nullptr;
    MusicSystem::MusicService* music = nullptr;
};

TEST_F(GameAudio, EveryStandardNameHasASoundOrATrack)
{
    for (const auto& constant : SoundSystem::SoundType::All) {
        const Ref<SoundSystem::SoundComponent> sound = sounds->Get(constant.value);
        ASSERT_TRUE(sound) << constant.value;
        ExpectAudible(sound->GetAudioSource().Clip(), constant.value);
        EXPECT_LT(sound->GetAudioSource().Clip()->Length(), 0.5f) << constant.value;
    }
    for (const auto& constant : MusicSystem::MusicType::All) {
        const Ref<MusicSystem::MusicComponent> track = music->Get(constant.value);
        ASSERT_TRUE(track) << constant.value;
        ExpectAudible(track->GetAudioSource().Clip(), constant.value);
        EXPECT_TRUE(track->GetAudioSource().Loop());
    }
    for (std::string_view name : Content::GameSoundType::All) {
        const Ref<SoundSystem::SoundComponent> sound = sounds->Get(name);
        ASSERT_TRUE(sound) << name;
        ExpectAudible(sound->GetAudioSource().Clip(), name);
        EXPECT_LT(sound->GetAudioSource().Clip()->Length(), 1.2f) << name;
    }
}

TEST_F(GameAudio, TracksLoopWithoutAClickAtTheSeam)
{
    for (const auto& constant : MusicSystem::MusicType::All) {
        const std::span<const float> data = music->Get(constant.value)->GetAudioSource().Clip()->Data();
        // Guards the division by size - 1 below.
        ASSERT_GT(data.size(), 1u);
        double steps = 0;
        for (std::size_t i = 1; i < data.size(); ++i)
            steps += std::abs(data[i] - data[i - 1]);
        // The mean step between neighbouring samples is the yardstick for the seam. For the
        // samples 0, 0.2, 0, -0.1 the steps add up to 0.5, so the mean is about 0.167, and the
        // jump of 0.1 from the last back to the first passes.
        const double typical = steps / double(data.size() - 1);
        // From the last sample the loop goes on at the first.
        EXPECT_LE(std::abs(data.front() - data.back()), typical) << constant.value;
    }
}

/// Zero crossings a second: more for a higher sound.
double CrossingsPerSecond(std::span<const float> samples, int rate)
{
    // A sample of exactly 0 counts as positive. With 10 changes of sign in 100 samples at a rate
    // of 1000 the result is 10 * 1000 / 100 = 100, which for a sine means 50 Hz, as it crosses
    // zero twice a cycle. The span must not be empty, or the division gives NaN.
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        crossings += (samples[i - 1] < 0) != (samples[i] < 0) ? 1 : 0;
    return crossings * double(rate) / double(samples.size());
}

TEST_F(GameAudio, GainsRiseAndLossesFall)
{
    namespace Names = Content::GameSoundType;
    struct Case {
        std::string_view name;
        bool rises;
    };
    for (const auto [name, rises] : {Case{Names::GateGain, true}, Case{Names::GateLoss, false}, Case{Names::Win, true},
                                     Case{Names::Death, false}, Case{Names::Fail, false}}) {
        const AudioClip& clip = *sounds->Get(name)->GetAudioSource().Clip();
        const std::span<const float> data = clip.Data();
        // The first third is compared with the last, and the middle is left out, so the path
        // between the two pitches does not matter.
        const std::size_t third = data.size() / 3;
        const double early = CrossingsPerSecond(data.first(third), clip.Frequency());
        const double late = CrossingsPerSecond(data.last(third), clip.Frequency());
        // The margin keeps a nearly level sound from passing: from 400 crossings early on, a rise
        // must end above 440 and a fall below about 364.
        if (rises)
            EXPECT_GT(late, early * 1.1) << name;
        else
            EXPECT_LT(late, early / 1.1) << name;
    }
}

TEST_F(GameAudio, TheMusicSitsWellBelowTheEffectsOfTheGame)
{
    float quietestEffect = 1;
    for (std::string_view name : Content::GameSoundType::All) {
        SoundSystem::SoundComponent& sound = *sounds->Get(name);
        // A clip's peak is scaled by the volume of its component, because a loud clip may be
        // played softly. The music below is measured in the same way, so the two compare.
        quietestEffect = std::min(quietestEffect, PeakOf(*sound.GetAudioSource().Clip()) * sound.volume);
    }
    for (const auto& constant : MusicSystem::MusicType::All) {
        MusicSystem::MusicComponent& track = *music->Get(constant.value);
        // 6 decibels under.
        EXPECT_LE(PeakOf(*track.GetAudioSource().Clip()) * track.volume, quietestEffect / 2) << constant.value;
    }
}

TEST_F(GameAudio, MusicWithEveryEffectOfTheGameAtOnceStaysUnderFullScale)
{
    auto output = std::make_shared<CapturedMix>();
    ProvideGlobal<IAudioOutput>(output);
    music->Play(MusicSystem::MusicType::Common::GamePlay);
    Advance(1.5);
    // Taken after 1.5 seconds of music and before any effect starts, as the level that the effects
    // must exceed.
    const float musicAlone = output->Peak();
    EXPECT_GT(musicAlone, 0.05f);

    for (std::string_view name : Content::GameSoundType::All)
        sounds->Play(name);
    sounds->Play(SoundSystem::SoundType::Common::Confetti);
    // All the effects start together, which stacks them as high as they can get here. The peak is
    // read after every one of the 60 frames, as the loudest moment may fall in any of them.
    float loudest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Frames();
        loudest = std::max(loudest, output->Peak());
    }
    EXPECT_LT(loudest, 1.f);
    EXPECT_GT(loudest, musicAlone) << "the effects are heard over the music";
    RecordProperty("peak", std::to_string(loudest));
}

TEST_F(GameAudio, ClipsAreMadeOnceForAllLoads)
{
    const auto first = sounds->Get("ButtonTap")->GetAudioSource().Clip();
    GameObject& again = NewObject("Again");
    Content::AddSounds(again);
    // Looked up below the new object and not through the service, because two items now share the
    // name. Equal pointers show that the clip is shared and not rendered again.
    EXPECT_EQ(again.FindDescendant("ButtonTap")->GetComponent<SoundSystem::SoundComponent>()->GetAudioSource().Clip(),
              first);
    EXPECT_TRUE(log.Has("Multiple sound items added: ButtonTap"));
}

TEST(Synthesiser, NamesNotesByTheirPitch)
{
    // Equal temperament from A4 = 440: C4 lies nine semitones lower, so 440 * 2^(-9/12) = 261.626,
    // and C#5 four higher, so 440 * 2^(4/12) = 554.365.
    EXPECT_FLOAT_EQ(Synth::Frequency("A4"), 440);
    EXPECT_NEAR(Synth::Frequency("C4"), 261.626f, 0.01f);
    EXPECT_NEAR(Synth::Frequency("C#5"), 554.365f, 0.01f);
    EXPECT_NEAR(Synth::Frequency("Bb3"), 233.082f, 0.01f);
    // A dash is accepted as a rest and has no pitch, unlike the malformed names below, which
    // throw.
    EXPECT_FLOAT_EQ(Synth::Frequency("-"), 0);
    for (const char* wrong : {"", "H4", "A", "A44", "A#", " 4"})
        EXPECT_THROW(Synth::Frequency(wrong), std::invalid_argument) << wrong;
}

TEST(Synthesiser, NotesStartAndEndInSilenceAndTheMixStaysUnderItsPeak)
{
    Synth::Voice low{.wave = Synth::Wave::Square, .notes = {{220, 220, 0.1f}, {0, 0, 0.05f}, {330, 330, 0.1f}}};
    Synth::Voice high{.wave = Synth::Wave::Sine, .notes = {{880, 880, 0.3f}}};
    const std::vector<float> mix = Synth::Render({low, high}, 8000, 0.5f);
    // The longest voice sets the length: the low one lasts 0.1 + 0.05 + 0.1 = 0.25 seconds and the
    // high one 0.3, which at 8000 samples a second makes 2400.
    ASSERT_EQ(mix.size(), 2400u);
    float peak = 0;
    for (float sample : mix)
        peak = std::max(peak, std::abs(sample));
    EXPECT_FLOAT_EQ(peak, 0.5f);
    EXPECT_FLOAT_EQ(mix.front(), 0);
    EXPECT_LT(std::abs(mix.back()), 0.02f);
}

TEST(Synthesiser, PlainAndModulatedSinesFollowTheirFormulas)
{
    constexpr int Rate = 8000;
    constexpr double Tau = 2 * std::numbers::pi;
    const float hz = 441;
    // Without attack and release no envelope shapes the note, so its samples can be compared with
    // the bare formula.
    Synth::Voice plain{.attack = 0, .release = 0, .notes = {{hz, hz, 0.5f}}};
    Synth::Voice bent = plain;
    bent.fmRatio = 2;
    bent.fmIndex = 3;
    for (const Synth::Voice& voice : {plain, bent}) {
        // The peak of 10 is far above what one voice reaches. The samples must come back unscaled,
        // which shows that the peak is a ceiling and not a level to be filled.
        const std::vector<float> samples = Synth::Render({voice}, Rate, 10);
        ASSERT_EQ(samples.size(), std::size_t(Rate / 2));
        double phase = 0;
        double modulator = 0;
        float worst = 0;
        for (const float sample : samples) {
            // Both phases are counted in cycles, and Tau turns them into radians. An index of 0
            // makes the bend 0 and leaves a plain sine.
            const double bend = voice.fmIndex * std::sin(Tau * modulator);
            worst = std::max(worst, std::abs(sample - float(std::sin(Tau * phase + bend))));
            // Advanced after the comparison, so the first sample is checked at phase 0. Each
            // sample adds 441 / 8000 = 0.055125 of a cycle, and for the bent voice the modulator
            // moves twice as far.
            phase += double(hz) / Rate;
            modulator += double(hz) * voice.fmRatio / Rate;
        }
        EXPECT_LT(worst, 1e-5f) << voice.fmIndex;
    }
}

} // namespace
} // namespace Testing
