/*
 * Tweens a source's volume and pitch and a mixer's exposed parameter, and checks them partway and
 * after their ends. Linear ease is set so that a partway value follows directly from the time
 * elapsed.
 */
#include "platform/Audio.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using AudioTweens = EngineTest;

TEST_F(AudioTweens, VolumeAndPitchGoFromWhereTheyAreToTheirEndsAndDieWithTheSourcesTweens)
{
    auto& source = NewObject("Source").AddComponent<AudioSource>();
    source.SetVolume(0.2f);
    Tweens::Volume(source, 1, 0.5f).SetEase(Ease::Linear);
    Tweens::Pitch(source, 2, 1).SetEase(Ease::Linear);
    Advance(0.25);
    EXPECT_NEAR(source.Volume(), 0.6f, 0.05f);
    EXPECT_NEAR(source.Pitch(), 1.25f, 0.05f);
    Advance(0.5);
    EXPECT_FLOAT_EQ(source.Volume(), 1);

    // After 0.75 seconds the half-second volume tween is over, while the pitch is near 1.75 on its
    // way from 1 to 2, so the kill leaves it short.
    Tweens::Kill(source);
    Advance(1);
    EXPECT_LT(source.Pitch(), 2) << "killed halfway";
}

TEST_F(AudioTweens, AMixerParameterTweenSetsTheExposedVolume)
{
    auto mixer = AudioMixer::Create("Main");
    AudioMixerGroup& music = mixer->AddGroup("Music");
    mixer->ExposeVolume(music, "MusicVolume");
    Tweens::Parameter(*mixer, "MusicVolume", -40, 1).SetEase(Ease::Linear);
    Tweens::Parameter(*mixer, "Unknown", -40, 1);
    Advance(0.5);
    EXPECT_NEAR(music.Volume(), -20, 1);
    Advance(0.6);
    EXPECT_FLOAT_EQ(music.Volume(), -40);
    EXPECT_EQ(mixer->GetFloat("Unknown"), std::nullopt);
}

} // namespace
} // namespace Testing
