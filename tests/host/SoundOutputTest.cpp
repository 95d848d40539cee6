/*
 * Plays generated tones through the sound output and measures the result. The Loopback tests
 * collect the mix in memory: Listen runs frames and returns their samples, and Rms reduces those
 * to one loudness. The last test starts the output with a device name that does not exist and
 * checks that playback still keeps time.
 */
#include "host/SoundOutput.h"

#include "platform/Audio.h"
#include "support/EngineTest.h"

#include <cmath>

namespace Testing {
namespace {

using Host::SoundOutput;

std::shared_ptr<AudioClip> Tone(float seconds, float hertz = 440, float amplitude = 0.5f)
{
    constexpr int Frequency = 44100;
    // Length times rate gives the sample count: 2 seconds are 88,200 samples of one channel.
    std::vector<float> samples(std::size_t(seconds * Frequency));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * std::sin(2 * Pi * hertz * float(i) / Frequency);
    return AudioClip::Create("Tone", std::move(samples), 1, Frequency);
}

float Rms(const std::vector<float>& samples)
{
    double sum = 0;
    for (float sample : samples)
        sum += double(sample) * sample;
    // An empty recording counts as silence, which avoids dividing by zero.
    return samples.empty() ? 0.f : float(std::sqrt(sum / double(samples.size())));
}

class Loopback : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        output = SoundOutput::OpenLoopback();
        // Installed after the engine has started, so that the audio sources play into this output.
        ProvideGlobal<IAudioOutput>(output);
    }

    /// What the device would have played over the next `count` frames, after one frame to let a change settle.
    std::vector<float> Listen(int count)
    {
        Frames();
        // Drops what was rendered so far, the settling frame included, so only the requested
        // frames are measured.
        output->TakeRendered();
        Frames(count);
        return output->TakeRendered();
    }

    std::shared_ptr<SoundOutput> output;
};

TEST_F(Loopback, TheMixIsLoudWhileASourcePlaysAndSilentWhenItIsStoppedOrPaused)
{
    auto& source = NewObject("Music").AddComponent<AudioSource>();
    source.SetClip(Tone(2));
    source.SetLoop(true);
    EXPECT_EQ(Rms(Listen(3)), 0) << "nothing plays yet";

    source.Play();
    const std::vector<float> playing = Listen(6);
    EXPECT_EQ(playing.size(), std::size_t(6 * Audio::MixRate / framesPerSecond * Audio::MixChannels));
    // The RMS of a sine is its amplitude divided by the square root of 2, here about 0.354.
    EXPECT_NEAR(Rms(playing), 0.5f / std::sqrt(2.f), 0.02f);

    source.Pause();
    EXPECT_LT(Rms(Listen(3)), 1e-4f);
    source.UnPause();
    EXPECT_GT(Rms(Listen(3)), 0.3f);
    source.Stop();
    EXPECT_LT(Rms(Listen(3)), 1e-4f);
}

TEST_F(Loopback, AQuieterGroupIsQuieterAtTheDevice)
{
    auto mixer = AudioMixer::Create("Main");
    AudioMixerGroup& effects = mixer->AddGroup("Effects");
    auto& source = NewObject("Effect").AddComponent<AudioSource>();
    source.SetOutputMixerGroup(effects);
    source.PlayOneShot(Tone(1));
    const float full = Rms(Listen(3));

    mixer->DefaultSnapshot().SetVolume(effects, -20);
    // A drop of 20 decibels is a factor of 10^(-20/20) = 0.1 in amplitude, whatever the level was
    // before.
    EXPECT_NEAR(Rms(Listen(3)) / full, 0.1f, 0.01f);
}

class NoDevice : public EngineTest {};

TEST_F(NoDevice, WithoutASoundDeviceOneWarningAndTheGamePlaysOnSilent)
{
    SoundOutput::Start("No such device");
    // No output is registered when the device fails to open, so code that looks for one has to
    // accept null.
    EXPECT_EQ(FindGlobal<IAudioOutput>(), nullptr);
    EXPECT_EQ(log.Count("No sound device"), 1);

    auto& source = NewObject("Music").AddComponent<AudioSource>();
    source.SetClip(Tone(1));
    source.Play();
    Advance(0.5);
    EXPECT_TRUE(source.IsPlaying());
    // The position follows game time, so half a second of frames moves it on by 0.5 with no device
    // consuming samples.
    EXPECT_NEAR(source.Time(), 0.5, 0.001);
}

} // namespace
} // namespace Testing
