/*
 * Runs audio sources and mixers for set stretches of time and compares the outcome with arithmetic
 * on clip length, pitch and gain. Clips mostly hold a constant level, so a captured sample shows
 * directly what gain was applied. Tests of play state can go without an output; those of the mix
 * call ProvideOutput first and then look at the last frame submitted. A change reaches the
 * captured mix when frames run, so checks of it come after Frames or Advance.
 */
#include "platform/Audio.h"

#include "platform/Time.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <cmath>

namespace Testing {
namespace {

/// A clip that holds one level throughout, so that the mix shows the gain it was played at.
std::shared_ptr<AudioClip> Level(float seconds, int frequency = 48000, int channels = 1, float level = 0.5f)
{
    // Rounding keeps a product that falls a hair below a whole count from losing a frame. Half a
    // second at 22050 Hz in stereo is 11025 frames, and so 22050 values.
    const auto frames = std::size_t(std::lround(seconds * float(frequency)));
    return AudioClip::Create("Level", std::vector<float>(frames * std::size_t(channels), level), channels, frequency);
}

/// Keeps the mix that the engine hands to the device.
class CapturedOutput final : public IAudioOutput {
public:
    void Submit(std::span<const float> samples) override
    {
        last.assign(samples.begin(), samples.end());
        frames += std::int64_t(samples.size()) / Audio::MixChannels;
    }

    /// The loudest sample of the last frame.
    float Peak() const
    {
        float peak = 0;
        for (float sample : last)
            peak = std::max(peak, std::abs(sample));
        return peak;
    }

    std::vector<float> last;
    std::int64_t frames = 0;
};

class Sound : public EngineTest {
protected:
    AudioSource& NewSource(std::shared_ptr<AudioClip> clip)
    {
        auto& source = NewObject("Source").AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        return source;
    }

    CapturedOutput& ProvideOutput()
    {
        // After the return, only the share handed to ProvideGlobal can keep the output alive, and
        // the returned reference is good no longer than that.
        auto output = std::make_shared<CapturedOutput>();
        ProvideGlobal<IAudioOutput>(output);
        return *output;
    }

    /// Seconds of frames until the source falls silent.
    double SecondsUntilSilent(const AudioSource& source, double limit = 10)
    {
        int frames = 0;
        // The limit ends the loop for a source that does not fall silent, such as a looping one.
        // Whole frames are counted, so callers allow an error of one frame.
        while (source.IsPlaying() && frames < limit * framesPerSecond) {
            Frames();
            ++frames;
        }
        return double(frames) / framesPerSecond;
    }

    const double frame = 1.0 / framesPerSecond;
};

struct Ending {
    float seconds;
    int frequency;
    int channels;
    float pitch;
    double endsAfter;
};

class ClipEnd : public Sound, public ::testing::WithParamInterface<Ending> {};

TEST_P(ClipEnd, ComesAfterTheClipsLengthOverItsPitch)
{
    const Ending ending = GetParam();
    AudioSource& source = NewSource(Level(ending.seconds, ending.frequency, ending.channels));
    source.SetPitch(ending.pitch);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(SecondsUntilSilent(source), ending.endsAfter, frame);
    EXPECT_FLOAT_EQ(source.Time(), 0);
}

// Each expected end is the length over the pitch's magnitude: 1 second at pitch 2 takes 0.5, and
// pitch -1 takes as long as 1. Pitch 9 is expected to act as 3, so half a second ends after 0.5 /
// 3.
INSTANTIATE_TEST_SUITE_P(Sound, ClipEnd,
                         ::testing::Values(Ending{0.5f, 48000, 1, 1, 0.5}, Ending{0.5f, 22050, 2, 1, 0.5},
                                           Ending{1, 44100, 1, 2, 0.5}, Ending{0.5f, 48000, 1, 0.5f, 1},
                                           Ending{0.5f, 48000, 1, -1, 0.5}, Ending{0.5f, 48000, 1, 9, 0.5 / 3}));

TEST_F(Sound, PlayStateRunsOnUnscaledTimeAndALoopingClipGoesRound)
{
    AudioSource& source = NewSource(Level(0.4f, 44100));
    source.SetLoop(true);
    // Were the source on scaled time, the second below would count as 0.25 and leave the clip at
    // 0.25, not 0.2.
    Time::SetScale(0.25f);
    source.Play();
    Advance(1.0);

    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.2, 0.001); // 1 second is two rounds and a half.
}

TEST_F(Sound, OneShotsOverlapTheClipAndEachOtherAndStopEndsThemAll)
{
    AudioSource& source = NewSource(Level(0.5f));
    const auto shot = Level(0.5f);
    source.PlayOneShot(shot);
    Advance(0.25);
    source.PlayOneShot(shot);
    Advance(0.4);
    EXPECT_TRUE(source.IsPlaying()) << "the second shot plays on after the first has ended";
    EXPECT_FLOAT_EQ(source.Time(), 0) << "one-shots are not the source's clip";
    // At 0.65 seconds the first shot, over at 0.5, is gone; the second began at 0.25 and ends at
    // 0.75, which leaves 0.1.
    EXPECT_NEAR(SecondsUntilSilent(source), 0.1, frame);

    source.Play();
    source.PlayOneShot(shot);
    source.PlayOneShot(shot);
    Advance(0.1);
    source.Play(); // Restarts the clip alone.
    EXPECT_FLOAT_EQ(source.Time(), 0);
    // The shots are now 0.55 seconds old and over, while the restarted clip is at 0.45 of its 0.5.
    // Without the restart nothing would still play.
    Advance(0.45);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    Advance(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sound, PauseHoldsThePlaceOfEveryVoiceAndUnPauseGoesOnFromIt)
{
    AudioSource& source = NewSource(Level(1));
    source.Play();
    source.PlayOneShot(Level(0.5f));
    Advance(0.3);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    Advance(2);
    EXPECT_NEAR(source.Time(), 0.3, 0.001);

    source.UnPause();
    Advance(0.3);
    EXPECT_NEAR(source.Time(), 0.6, 0.001);
    EXPECT_NEAR(SecondsUntilSilent(source), 0.4, frame);
}

TEST_F(Sound, PitchChangesTheRateWhilePlaying)
{
    AudioSource& source = NewSource(Level(2));
    source.Play();
    Advance(0.5);
    source.SetPitch(1.5f);
    Advance(0.5);
    // Half a second at pitch 1 and half at 1.5 give 0.5 + 0.75 = 1.25, since a new pitch applies
    // from the current place. Going backwards for 0.25 then gives 1.0.
    EXPECT_NEAR(source.Time(), 1.25, 0.001);
    source.SetPitch(-1);
    Advance(0.25);
    EXPECT_NEAR(source.Time(), 1.0, 0.001);

    source.SetTime(0.5f);
    EXPECT_NEAR(source.Time(), 0.5, 0.001);
}

TEST_F(Sound, PlaysOnAwakeWhenEnabledStopsWhenDisabledAndADisabledSourceCannotStart)
{
    GameObject& object = NewObject();
    // The object is inactive while it gets its source and clip, so that the source wakes with the
    // clip already set and starts on SetActive(true).
    object.SetActive(false);
    auto& source = object.AddComponent<AudioSource>();
    source.SetClip(Level(1));
    object.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());

    object.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    source.PlayOneShot(Level(1));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(log.Has("cannot play while it is disabled"));
}

TEST_F(Sound, PlayStateIsTheSameWithADeviceAndWithout)
{
    // Called once before and once after Restart, with a new source each time. The pitch climbs
    // from 0.5 to 2.45, and every seventh step from 0 to 35 adds a shot, so the voices run at
    // changing rates.
    const auto run = [&] {
        AudioSource& source = NewSource(Level(0.7f, 44100, 2));
        source.SetLoop(true);
        std::vector<float> times;
        source.Play();
        for (int step = 0; step < 40; ++step) {
            source.SetPitch(0.5f + 0.05f * float(step));
            if (step % 7 == 0)
                source.PlayOneShot(Level(0.3f, 22050));
            Frames(3);
            times.push_back(source.Time());
        }
        times.push_back(source.IsPlaying() ? 1.f : 0.f);
        return times;
    };
    const std::vector<float> unheard = run();
    Restart();
    CapturedOutput& output = ProvideOutput();
    const std::vector<float> heard = run();

    // The floats are compared exactly: a device must not alter the play position, not even by
    // rounding.
    EXPECT_EQ(heard, unheard);
    EXPECT_GT(output.frames, 0);
}

TEST_F(Sound, TheMixCarriesVolumeMuteAndPlayState)
{
    CapturedOutput& output = ProvideOutput();
    AudioSource& source = NewSource(Level(1, 44100, 1, 0.5f));
    Frames();
    EXPECT_EQ(output.Peak(), 0) << "nothing plays";

    source.Play();
    Frames();
    EXPECT_EQ(output.last.size(), std::size_t(Audio::MixRate / framesPerSecond * Audio::MixChannels));
    EXPECT_FLOAT_EQ(output.last.front(), 0.5f);
    EXPECT_FLOAT_EQ(output.last.back(), 0.5f);

    source.SetVolume(0.5f);
    Frames(2); // The first glides to the new volume.
    EXPECT_FLOAT_EQ(output.Peak(), 0.25f);

    source.SetMute(true);
    Frames(2);
    EXPECT_EQ(output.Peak(), 0);
    EXPECT_TRUE(source.IsPlaying());
    source.SetMute(false);

    source.Pause();
    Frames();
    EXPECT_EQ(output.Peak(), 0);
    source.UnPause();
    source.PlayOneShot(Level(1, 48000, 2, 0.8f), 0.5f);
    Frames(2);
    // The clip gives 0.5 at volume 0.5, or 0.25. The shot's 0.8 is scaled by its own 0.5 and by
    // the source's 0.5, which gives 0.2.
    EXPECT_FLOAT_EQ(output.Peak(), 0.25f + 0.2f);

    source.Stop();
    Frames();
    EXPECT_EQ(output.Peak(), 0);
}

TEST_F(Sound, ASoundThatEndsInAFrameFallsSilentWhereItEnds)
{
    CapturedOutput& output = ProvideOutput();
    AudioSource& source = NewSource(Level(0.01f)); // 480 of the frame's 800.
    source.Play();
    Frames();
    // The mix interleaves two channels, so index 2 * 479 is the first channel of the last sounding
    // frame, and 2 * 480 that of the first silent one.
    EXPECT_FLOAT_EQ(output.last[2 * 479], 0.5f);
    EXPECT_EQ(output.last[2 * 480], 0);
    EXPECT_FALSE(source.IsPlaying());

    source.PlayOneShot(AudioClip::Create("Broken", {0.5f, 0.5f, NAN, 2, 2}, 1, 48000));
    Frames();
    EXPECT_THAT(std::vector(output.last.begin(), output.last.begin() + 8),
                ::testing::ElementsAre(0.5f, 0.5f, 0, 0, 0, 0, 0.95f, 0.95f))
        << "what is not a number is silence, and what is too loud is held under full scale";
}

TEST_F(Sound, APileUpIsTurnedDownUnderFullScaleAndComesBackUp)
{
    CapturedOutput& output = ProvideOutput();
    AudioSource& quiet = NewSource(Level(3, 48000, 1, 0.25f));
    quiet.Play();
    AudioSource& loud = NewSource(Level(0.2f));
    // Four shots at 0.5 and the quiet clip at 0.25 add up to 2.25, well over the 0.95 that the mix
    // is held to.
    for (int i = 0; i < 4; ++i)
        loud.PlayOneShot(loud.Clip());
    Frames(2);
    EXPECT_LE(output.Peak(), 0.95f);
    EXPECT_GT(output.Peak(), 0.9f) << "turned down, not away";

    Advance(1);
    EXPECT_NEAR(output.Peak(), 0.25f, 1e-3f) << "the quiet sound is back at its own level";
    EXPECT_NEAR(*std::min_element(output.last.begin(), output.last.end()), 0.25f, 1e-3f);
}

class Mixer : public Sound {
protected:
    // The mixer must stay declared first, since the references below are initialised from it and
    // point to parts it holds.
    std::shared_ptr<AudioMixer> mixer = AudioMixer::Create("Main");
    AudioMixerGroup& music = mixer->AddGroup("Music");
    AudioMixerSnapshot& quiet = mixer->AddSnapshot("Quiet");
};

TEST_F(Mixer, ASnapshotTransitionTakesItsTimeInGameTime)
{
    quiet.SetVolume(music, -40);
    quiet.TransitionTo(1);
    EXPECT_FLOAT_EQ(music.Volume(), 0) << "the blend moves with the frames";

    Advance(0.5);
    // Levels are blended in decibels: halfway from 0 to -40 is -20. At half scale the next 0.5
    // seconds count as 0.25, which takes off another 10.
    EXPECT_NEAR(music.Volume(), -20, 0.01);
    Time::SetScale(0.5f);
    Advance(0.5);
    EXPECT_NEAR(music.Volume(), -30, 0.01);
    Advance(1);
    EXPECT_FLOAT_EQ(music.Volume(), -40);
    EXPECT_NEAR(music.Gain(), 0.01, 1e-6);
    EXPECT_EQ(&mixer->TargetSnapshot(), &quiet);

    // Halfway back, another transition starts from where the blend is.
    Time::SetScale(1);
    mixer->DefaultSnapshot().TransitionTo(1);
    Advance(0.5);
    quiet.TransitionTo(0);
    // A transition of 0 seconds takes hold at once, without a frame.
    EXPECT_FLOAT_EQ(music.Volume(), -40);
}

TEST_F(Mixer, AnExposedParameterOverridesTheSnapshotsUntilCleared)
{
    mixer->ExposeVolume(music, "MusicVolume");
    EXPECT_THROW(mixer->ExposeVolume(mixer->Master(), "MusicVolume"), std::invalid_argument);
    EXPECT_FALSE(mixer->SetFloat("Unknown", 0));
    EXPECT_EQ(mixer->GetFloat("Unknown"), std::nullopt);

    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -6));
    quiet.SetVolume(music, -30);
    quiet.TransitionTo(0);
    EXPECT_FLOAT_EQ(music.Volume(), -6);
    EXPECT_EQ(mixer->GetFloat("MusicVolume"), -6);

    EXPECT_TRUE(mixer->ClearFloat("MusicVolume"));
    // Clearing falls back to the current snapshot's level, -30, which the exposed -6 had hidden.
    EXPECT_EQ(mixer->GetFloat("MusicVolume"), -30);
    mixer->SetFloat("MusicVolume", -200);
    EXPECT_EQ(music.Gain(), 0) << "below -80 is silence";
}

TEST_F(Mixer, GroupsScaleTheirSourcesWithTheGroupsAboveThem)
{
    CapturedOutput& output = ProvideOutput();
    AudioMixerGroup& tracks = mixer->AddGroup("Tracks", &music);
    // -6.0206 dB is a factor of about 0.5. The source's group sits under music, which sits under
    // the master, so 0.8 * 0.5 * 0.5 gives 0.2.
    mixer->DefaultSnapshot().SetVolume(music, -6.0206f);
    mixer->DefaultSnapshot().SetVolume(mixer->Master(), -6.0206f);
    AudioSource& source = NewSource(Level(1, 48000, 1, 0.8f));
    source.SetOutputMixerGroup(tracks);
    source.Play();
    Frames();
    EXPECT_NEAR(output.Peak(), 0.2f, 1e-4);

    auto other = AudioMixer::Create("Other");
    EXPECT_THROW(quiet.SetVolume(other->Master(), 0), std::invalid_argument);
    EXPECT_THROW(mixer->TransitionTo(other->DefaultSnapshot(), 1), std::invalid_argument);

    // From here on music, quiet and tracks refer into a mixer that is gone and must not be used.
    // The second frame gives the gain time to glide up.
    mixer.reset();
    Frames(2);
    EXPECT_FLOAT_EQ(output.Peak(), 0.8f) << "a source whose mixer is gone plays straight out";
}

TEST_F(Mixer, ACopyHasGroupsOfItsOwn)
{
    mixer->ExposeVolume(music, "MusicVolume");
    mixer->SetFloat("MusicVolume", -10);
    const auto copy = Clone(*mixer);
    AudioMixerGroup* copied = copy->FindGroup("Music");
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(&copied->Mixer(), copy.get());
    EXPECT_EQ(copied->Parent(), &copy->Master());
    EXPECT_FLOAT_EQ(copied->Volume(), -10);

    copy->SetFloat("MusicVolume", -20);
    EXPECT_FLOAT_EQ(music.Volume(), -10);
    ASSERT_NE(copy->FindSnapshot("Quiet"), nullptr);
    EXPECT_EQ(&copy->FindSnapshot("Quiet")->Mixer(), copy.get());
}

TEST(AudioClip, RefusesWhatItCannotPlay)
{
    EXPECT_THROW(AudioClip("Bad", {0, 0, 0}, 3, 48000), std::invalid_argument);
    EXPECT_THROW(AudioClip("Bad", {0, 0, 0}, 2, 48000), std::invalid_argument);
    EXPECT_THROW(AudioClip("Bad", {0, 0}, 1, 0), std::invalid_argument);
    const AudioClip clip("Good", std::vector<float>(44100 * 2), 2, 44100);
    // Samples counts frames, not values: 88200 values in two channels are 44100 frames, or one
    // second.
    EXPECT_EQ(clip.Samples(), 44100);
    EXPECT_FLOAT_EQ(clip.Length(), 1);
}

} // namespace
} // namespace Testing
