/*
 * Checks how the sound service and its sound components register, play, fade and save their
 * switch. A component joins the service's list while it is enabled and leaves it when disabled or
 * destroyed, and the service plays effects by looking up their names in that list. The service
 * also carries the switch that silences all effects, which is saved and must survive a restart.
 * Most tests read the audio source of a component, and one measures the captured mix.
 */
#include "AudioTest.h"
#include "core/save/SaveService.h"

namespace Testing {
namespace {

using Effects = AudioTest;

TEST_F(Effects, PlayByNameUnlessSoundIsOff)
{
    SoundComponent& tap = NewSound("ButtonTap");
    EXPECT_TRUE(sounds->IsSoundEnabled());

    sounds->Play("ButtonTap");
    EXPECT_TRUE(tap.GetAudioSource().IsPlaying());

    // Turning sound off silences what plays, and a play with the switch off finds its effect and plays nothing.
    sounds->SetIsSoundEnabled(false);
    EXPECT_FALSE(tap.GetAudioSource().IsPlaying());
    sounds->Play("ButtonTap");
    EXPECT_FALSE(tap.GetAudioSource().IsPlaying());
    // A failed lookup would have been logged, so the silence comes from the switch and not from a
    // missing effect.
    EXPECT_FALSE(log.Has("Can't find sound"));

    // Turning it on starts nothing by itself.
    sounds->SetIsSoundEnabled(true);
    // Lets time pass, so that a sound restarted by the switch with some lag would still be
    // noticed.
    Frames();
    EXPECT_FALSE(tap.GetAudioSource().IsPlaying());
}

TEST_F(Effects, SwitchIsSavedAndToldToListeners)
{
    std::vector<bool> heard;
    sounds->OnSoundStatusChanged.Subscribe(*sounds, [&](bool isOn) { heard.push_back(isOn); });
    sounds->SetIsSoundEnabled(false);
    EXPECT_EQ(heard, std::vector<bool>{false});

    Pause();
    Restart();
    // The services are built anew, so the switch can be off only because its value was saved.
    MakeServices();
    EXPECT_FALSE(sounds->IsSoundEnabled());
    // The fallback passed here is true, so a false shows that the key was really stored.
    EXPECT_FALSE(Orvane::SaveSystem::SaveService::Get("Vyra.SoundService.IsSoundEnabled", true));
}

TEST_F(Effects, ASecondPlayLayersOverTheFirst)
{
    CapturedMix& mix = CaptureMix();
    SoundComponent& tap = NewSound("ButtonTap");
    tap.Play();
    Advance(0.25);
    // The peak of a single play is the measure for the second one: two layers add up to twice its
    // height.
    const float once = mix.Peak();
    const float position = tap.GetAudioSource().Time();

    tap.Play();
    Frames(3);
    EXPECT_NEAR(mix.Peak(), 2 * once, 0.01f);
    // A play that restarted the source would have put its time back near 0. It goes on past the
    // old position, so the first layer was not cut.
    EXPECT_GT(tap.GetAudioSource().Time(), position);
}

TEST_F(Effects, NamesMatchWithoutTheirBlanksAndTheFirstRegisteredPlays)
{
    SoundComponent& first = NewSound("ButtonTap");
    // The blanks are ignored in the comparison, so this is the same name again. The service logs
    // it but still lists it, which makes two entries, and the lookup keeps returning the first.
    SoundComponent& second = NewSound(" ButtonTap ");
    EXPECT_EQ(log.Count("Multiple sound items added:  ButtonTap "), 1);
    EXPECT_EQ(sounds->SoundList().size(), 2u);

    sounds->Play("ButtonTap");
    EXPECT_TRUE(first.GetAudioSource().IsPlaying());
    EXPECT_FALSE(second.GetAudioSource().IsPlaying());
    EXPECT_EQ(sounds->Get("ButtonTap").Get(), &first);
    // Only blanks are forgiven. Upper and lower case still matter, and a miss gives null and a log
    // entry.
    EXPECT_EQ(sounds->Get("buttontap").Get(), nullptr);
    EXPECT_TRUE(log.Has("Can't find sound: buttontap"));
}

TEST_F(Effects, AreRegisteredExactlyWhileEnabled)
{
    SoundComponent& tap = NewSound("ButtonTap");
    tap.SetEnabled(false);
    EXPECT_FALSE(sounds->Has("ButtonTap"));
    tap.SetEnabled(true);
    EXPECT_TRUE(sounds->Has("ButtonTap"));

    SoundComponent& quiet = Build([](GameObject& object) -> SoundComponent& {
        auto& sound = object.AddComponent<SoundComponent>();
        sound.soundName = "Swoosh";
        // Set before the component wakes. Enabling it again later must respect the flag as well,
        // which the second check covers.
        sound.addToService = false;
        return sound;
    });
    EXPECT_FALSE(sounds->Has("Swoosh"));
    quiet.SetEnabled(false);
    quiet.SetEnabled(true);
    EXPECT_FALSE(sounds->Has("Swoosh"));

    // A destroyed effect leaves the list with its object.
    Destroy(tap.GetGameObject());
    Frames();
    EXPECT_FALSE(sounds->Has("ButtonTap"));
}

TEST_F(Effects, TakeTheirFieldsAndServiceGroupAtCreation)
{
    auto mixer = AudioMixer::Create("Mixer");
    // The group has to be set before the sound is built, since the sound takes it over at its
    // creation.
    sounds->soundMixerGroup = mixer->AddGroup("Effects");
    auto clip = Tone(1);
    SoundComponent& sound = Build([&](GameObject& object) -> SoundComponent& {
        auto& made = object.AddComponent<SoundComponent>();
        made.volume = 0.5f;
        made.pitch = 1.5f;
        made.loop = true;
        // The first of the clips becomes the clip of the source.
        made.clips = {clip, Tone(2)};
        return made;
    });
    const AudioSource& source = sound.GetAudioSource();
    EXPECT_EQ(source.Clip(), clip);
    EXPECT_FLOAT_EQ(source.Volume(), 0.5f);
    EXPECT_FLOAT_EQ(source.Pitch(), 1.5f);
    EXPECT_TRUE(source.Loop());
    EXPECT_FALSE(source.PlayOnAwake());
    EXPECT_EQ(source.OutputMixerGroup().Get(), mixer->FindGroup("Effects"));
}

TEST_F(Effects, ARandomClipIsAnotherOneWhenThereIsAChoice)
{
    auto a = Tone(1);
    auto b = Tone(1);
    auto c = Tone(1);
    SoundComponent& sound = NewSound("Confetti", {a, b, c});
    // A free draw from three clips would repeat the last one a third of the time. It would get
    // through twenty rounds with a chance of only about 3 in 10,000, so the loop tells the two
    // apart.
    for (int i = 0; i < 20; ++i) {
        const auto before = sound.GetAudioSource().Clip();
        EXPECT_NE(sound.SetRandomClip().GetAudioSource().Clip(), before);
    }

    SoundComponent& single = NewSound("Unlock", {a});
    // With one clip there is nothing to change to: the clip stays and a message is logged.
    single.SetRandomClip();
    EXPECT_EQ(single.GetAudioSource().Clip(), a);
    EXPECT_EQ(log.Count("You have only one clip in clips list. Can't set random clip!"), 1);
}

TEST_F(Effects, PauseAndResumeAllFollowTheSwitch)
{
    SoundComponent& loop = NewSound("Swoosh");
    loop.Play();
    sounds->PauseAll();
    EXPECT_FALSE(loop.GetAudioSource().IsPlaying());
    sounds->UnPauseAll();
    EXPECT_TRUE(loop.GetAudioSource().IsPlaying());
    // Unlike the pause, which can be resumed, a stop sets the position back to the start.
    sounds->StopAll();
    EXPECT_FLOAT_EQ(loop.GetAudioSource().Time(), 0);
}

TEST_F(Effects, FadesEndOnTheirTargetAndCallBack)
{
    SoundComponent& sound = NewSound("Swoosh");
    int completions = 0;
    sound.FadeToVolume(0.2f, 0.5f, [&] { ++completions; });
    // Started while the volume fade runs. A component keeps one fade at a time, so this one
    // replaces it, and its callback is dropped.
    sound.FadeToPitch(2, 0.5f);
    Advance(0.6);
    // The pitch fade took the place of the volume fade, which never completed.
    EXPECT_FLOAT_EQ(sound.GetAudioSource().Pitch(), 2);
    EXPECT_EQ(completions, 0);

    sound.FadeToVolume(0.2f, 0.5f, [&] { ++completions; });
    Advance(0.6);
    EXPECT_FLOAT_EQ(sound.GetAudioSource().Volume(), 0.2f);
    // The counter is shared by both volume fades, so a value of 1 also shows that the replaced one
    // did not call back late.
    EXPECT_EQ(completions, 1);
}

TEST_F(Effects, NameChoicesListEveryStandardName)
{
    const auto choices = SoundComponent::GetSoundNames();
    ASSERT_EQ(choices.size(), 14u);
    // The label has a group in front for display, while the value is the bare name that a play by
    // name takes.
    EXPECT_EQ(choices[2].label, "Common/ButtonTap");
    EXPECT_EQ(choices[2].value, "ButtonTap");
    EXPECT_EQ(choices.back().label, "Common/Unlock");
}

} // namespace
} // namespace Testing
