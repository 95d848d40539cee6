/*
 * Drives named music tracks through a music service and samples their volume, playback time and
 * place in the active list. Play by name makes one track active and fades out the one before it;
 * the music switch pauses and resumes what is active. List membership and sound are separate: a
 * track can leave the list while still fading out, or wait in it silently. Most advances of 1.1 s
 * are there to outlast a whole fade.
 */
#include "AudioTest.h"

#include <algorithm>

namespace Testing {
namespace {

using Music = AudioTest;

// Compares addresses, not names, because some tests create two tracks with the same name.
bool IsActive(MusicService& service, const MusicComponent& track)
{
    const auto& active = service.ActiveMusicList();
    return std::any_of(active.begin(), active.end(),
                       [&](const Ref<MusicComponent>& entry) { return entry.Get() == &track; });
}

TEST_F(Music, PlayingATrackCrossFadesFromTheOneThatPlays)
{
    MusicComponent& menu = NewTrack("Menu");
    MusicComponent& game = NewTrack("GamePlay");
    EXPECT_FLOAT_EQ(menu.GetAudioSource().Volume(), 0);

    music->Play("Menu");
    Advance(1.1);
    EXPECT_FLOAT_EQ(menu.GetAudioSource().Volume(), 0.75f);

    music->Play("GamePlay");
    Advance(0.5);
    EXPECT_GT(menu.GetAudioSource().Volume(), 0);
    EXPECT_LT(menu.GetAudioSource().Volume(), 0.75f);
    EXPECT_GT(game.GetAudioSource().Volume(), 0);
    EXPECT_LT(game.GetAudioSource().Volume(), 0.75f);
    // The old track leaves the active list as soon as the new one is played, though it is still
    // audible for the rest of its fade.
    EXPECT_FALSE(IsActive(*music, menu));

    Advance(0.6);
    EXPECT_FALSE(menu.GetAudioSource().IsPlaying());
    EXPECT_FLOAT_EQ(menu.GetAudioSource().Volume(), 0);
    EXPECT_FLOAT_EQ(game.GetAudioSource().Volume(), 0.75f);
    EXPECT_TRUE(game.GetAudioSource().IsPlaying());
    EXPECT_EQ(music->ActiveMusicList().size(), 1u);
}

TEST_F(Music, PlayingTheTrackThatPlaysOnlyFadesItBack)
{
    MusicComponent& menu = NewTrack("Menu");
    music->Play("Menu");
    Advance(2);
    // Lowers the volume by a fade, so the next Play has a level other than 0.75 to return to.
    menu.FadeToVolume(0.1f, 0.1f);
    Advance(0.2);
    const float position = menu.GetAudioSource().Time();

    // A fade to a new volume becomes the track's full volume.
    music->Play("Menu");
    Advance(1.1);
    EXPECT_FLOAT_EQ(menu.GetAudioSource().Volume(), 0.1f);
    // Playback time has moved on from the noted position, so the second Play did not start the
    // clip again.
    EXPECT_GT(menu.GetAudioSource().Time(), position);
    EXPECT_TRUE(IsActive(*music, menu));

    menu.SetVolume(0.5f);
    music->Play("Menu");
    Advance(1.1);
    EXPECT_FLOAT_EQ(menu.GetAudioSource().Volume(), 0.5f);
}

TEST_F(Music, WithMusicOffAPlayWaitsForTheSwitch)
{
    MusicComponent& menu = NewTrack("Menu");
    music->SetIsMusicEnabled(false);
    music->Play("Menu");
    Advance(1);
    EXPECT_FALSE(menu.GetAudioSource().IsPlaying());
    // The request is kept by listing the track as active, and this is what the switch later
    // starts.
    EXPECT_TRUE(IsActive(*music, menu));

    music->SetIsMusicEnabled(true);
    Frames(2);
    EXPECT_TRUE(menu.GetAudioSource().IsPlaying());
    // The clip begins at its start when the switch goes on; the second spent waiting is not
    // skipped over.
    EXPECT_LT(menu.GetAudioSource().Time(), 0.1f);
    EXPECT_LT(menu.GetAudioSource().Volume(), 0.75f);
    Advance(1);
    EXPECT_FLOAT_EQ(menu.GetAudioSource().Volume(), 0.75f);
}

TEST_F(Music, SwitchingOffFadesOutAndPausesAndOnResumes)
{
    MusicComponent& menu = NewTrack("Menu");
    std::vector<bool> heard;
    music->OnMusicStatusChanged.Subscribe(*music, [&](bool isOn) { heard.push_back(isOn); });
    music->Play("Menu");
    Advance(2);

    music->SetIsMusicEnabled(false);
    Advance(1.1);
    EXPECT_FALSE(menu.GetAudioSource().IsPlaying());
    const float pausedAt = menu.GetAudioSource().Time();
    // The clip runs on while it fades out, so the pause falls well after the 2 s mark.
    EXPECT_GT(pausedAt, 2.5f);

    Advance(1);
    music->SetIsMusicEnabled(true);
    Advance(1.1);
    EXPECT_TRUE(menu.GetAudioSource().IsPlaying());
    // The silent second doesn't count. A pause at 3.0 s, for example, gives 4.1 s after 1.1 s of
    // resumed play, not 5.1 s.
    EXPECT_NEAR(menu.GetAudioSource().Time(), pausedAt + 1.1f, 0.05f);
    EXPECT_FLOAT_EQ(menu.GetAudioSource().Volume(), 0.75f);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(Music, SwitchingBackOnWithinTheFadeOutNeverPauses)
{
    MusicComponent& menu = NewTrack("Menu");
    music->Play("Menu");
    Advance(2);
    music->SetIsMusicEnabled(false);
    Advance(0.5);
    music->SetIsMusicEnabled(true);
    // 90 frames are 1.5 s at 60 a second, well past the moment when the abandoned fade-out would
    // have paused the track. Checking on each frame also catches a pause that is undone at once.
    for (int frame = 0; frame < 90; ++frame) {
        Frames();
        ASSERT_TRUE(menu.GetAudioSource().IsPlaying());
    }
    EXPECT_FLOAT_EQ(menu.GetAudioSource().Volume(), 0.75f);
}

TEST_F(Music, ASecondTrackOfANameIsRefusedAndAPersistentOneDestroysItself)
{
    NewTrack("Menu");
    MusicComponent& copy = NewTrack("Menu");
    EXPECT_EQ(log.Count("Multiple music items added: Menu"), 1);
    EXPECT_FALSE(log.Has("Destroying duplicate"));
    EXPECT_EQ(music->MusicList().size(), 1u);
    music->Play("Menu");
    Advance(1);
    EXPECT_FALSE(copy.GetAudioSource().IsPlaying());

    // Held as a Ref because the duplicate destroys itself, which would leave a plain reference
    // dangling. The last argument makes the track persistent; the copy above was not, so it was
    // refused but stayed alive.
    const Ref<MusicComponent> persistent = &NewTrack("Menu", 10, true, true);
    EXPECT_EQ(log.Count("Multiple music items added: Menu"), 2);
    EXPECT_EQ(log.Count("Destroying duplicate: Menu"), 1);
    EXPECT_FALSE(persistent);
}

TEST_F(Music, ADisabledTrackLeavesThroughItsFadeOut)
{
    MusicComponent& menu = NewTrack("Menu");
    music->Play("Menu");
    Advance(1.1);
    menu.SetEnabled(false);
    // Disabling takes the track out of both lists at once, while the sound gets its full fade-out
    // before stopping.
    EXPECT_FALSE(music->Has("Menu"));
    EXPECT_FALSE(IsActive(*music, menu));
    Advance(0.5);
    EXPECT_TRUE(menu.GetAudioSource().IsPlaying());
    Advance(0.6);
    EXPECT_FALSE(menu.GetAudioSource().IsPlaying());
}

TEST_F(Music, AFinishedTrackThatDoesNotLoopLeavesTheActiveListEveryTime)
{
    MusicComponent& jingle = NewTrack("Menu", 1.5f, false);
    // The second round shows that a track which has finished and left can be played and cleaned up
    // again.
    for (int round = 0; round < 2; ++round) {
        music->Play("Menu");
        Frames(2);
        EXPECT_TRUE(jingle.GetAudioSource().IsPlaying());
        ASSERT_TRUE(RunUntil([&] { return !IsActive(*music, jingle); }, 4)) << "round " << round;
        EXPECT_FALSE(jingle.GetAudioSource().IsPlaying());

        // Once it has left, the switch leaves it alone.
        music->SetIsMusicEnabled(false);
        music->SetIsMusicEnabled(true);
        Advance(1.5);
        EXPECT_FALSE(jingle.GetAudioSource().IsPlaying());
    }
}

TEST_F(Music, ATrackThatHasNotBegunIsNeverTakenForFinished)
{
    // A looping track keeps the clean-up passing; its first pass comes before the jingle's fade-in has begun.
    MusicComponent& game = NewTrack("GamePlay");
    MusicComponent& jingle = NewTrack("Menu", 1.5f, false);
    // Play(false) on the track lets both run side by side, whereas the service's Play fades out
    // the other one.
    game.Play(false);
    jingle.Play(false);
    Frames(2);
    EXPECT_TRUE(jingle.GetAudioSource().IsPlaying());
    Advance(3);
    ASSERT_FALSE(IsActive(*music, jingle));
    ASSERT_TRUE(IsActive(*music, game));

    // A play that waits for the switch has not begun either.
    music->SetIsMusicEnabled(false);
    jingle.Play(false);
    // Twice the clip's length passes in silence. A clean-up that looked at nothing but whether the
    // source plays would drop the track here.
    Advance(3);
    EXPECT_TRUE(IsActive(*music, jingle));
    music->SetIsMusicEnabled(true);
    Frames(2);
    EXPECT_TRUE(jingle.GetAudioSource().IsPlaying());
    EXPECT_TRUE(IsActive(*music, jingle));
}

TEST_F(Music, PausedTracksStayActiveAndStopAllEndsThem)
{
    // This clip is 1.5 s long and doesn't loop. Paused after 0.5 s, it is as silent as a finished
    // one, yet it must stay listed.
    MusicComponent& menu = NewTrack("Menu", 1.5f, false);
    MusicComponent& game = NewTrack("GamePlay");
    menu.Play(false);
    game.Play(false);
    Advance(0.5);
    music->PauseAll();
    Advance(3);
    EXPECT_TRUE(IsActive(*music, menu));
    EXPECT_TRUE(IsActive(*music, game));

    music->StopAll();
    // Stopping empties the list at once; the sound still needs its fade, hence the wait before the
    // next check.
    EXPECT_TRUE(music->ActiveMusicList().empty());
    Advance(1.1);
    EXPECT_FALSE(game.GetAudioSource().IsPlaying());
}

TEST_F(Music, TracksAreSilentUntilFadedInAndTakeTheServiceGroup)
{
    auto mixer = AudioMixer::Create("Mixer");
    // Set before the track is made, because the track takes over the service's group when it is
    // set up.
    music->musicMixerGroup = mixer->AddGroup("Music");
    MusicComponent& menu = NewTrack("Menu");
    const AudioSource& source = menu.GetAudioSource();
    EXPECT_FLOAT_EQ(source.Volume(), 0);
    EXPECT_TRUE(source.Loop());
    EXPECT_FALSE(source.PlayOnAwake());
    EXPECT_EQ(source.OutputMixerGroup().Get(), mixer->FindGroup("Music"));
    EXPECT_TRUE(music->IsMusicEnabled());

    const auto choices = MusicComponent::GetMusicNames();
    ASSERT_EQ(choices.size(), 2u);
    // The label carries a group in front of the name, while the value is the bare name that a
    // track's musicName holds.
    EXPECT_EQ(choices[1].label, "Common/GamePlay");
    EXPECT_EQ(choices[1].value, "GamePlay");
}

TEST_F(Music, AnUnknownNameIsLoggedAndPlaysNothing)
{
    music->Play("Credits");
    EXPECT_EQ(log.Count("Can't find music: Credits"), 1);
    EXPECT_TRUE(music->ActiveMusicList().empty());
}

/// Tracks of a scene that is loaded again, with the service in a scene that stays.
class ReloadedMusic : public AudioTest {
protected:
    void Configure(Runtime& runtime) override
    {
        CoreTest::Configure(runtime);
        Scenes::Register("Scenes/Main.scene", [](Scene&) {});
        // The builder runs again on each load, so a reload makes a fresh track beside the
        // persistent one that outlived the unload.
        Scenes::Register("Scenes/Game.scene", [](Scene& scene) {
            auto& track = scene.CreateObject("Music").AddComponent<MusicComponent>();
            // These fields are filled in after AddComponent returns, so the track can't register
            // under its name before then.
            track.musicName = "GamePlay";
            track.clips = {Tone(30)};
            track.persist = true;
        });
    }

    void Reload()
    {
        // Nothing is loaded on the first call, so that one is a plain load. The two frames
        // afterwards let the asynchronous work finish.
        if (Scenes::Find("Game"))
            Scenes::UnloadAsync("Game");
        Scenes::LoadAsync("Game");
        Frames(2);
    }
};

TEST_F(ReloadedMusic, APersistentTrackPlaysOnAndItsLaterCopyGoes)
{
    Reload();
    music->Play("GamePlay");
    Advance(2);
    const Ref<MusicComponent> playing = music->Get("GamePlay");
    const float position = playing->GetAudioSource().Time();

    Reload();
    EXPECT_EQ(log.Count("Destroying duplicate: GamePlay"), 1);
    music->Play("GamePlay");
    Advance(1);
    // The Ref would test false if the reload had destroyed the original in place of its copy.
    ASSERT_TRUE(playing);
    EXPECT_EQ(music->Get("GamePlay"), playing);
    EXPECT_TRUE(playing->GetAudioSource().IsPlaying());
    EXPECT_GT(playing->GetAudioSource().Time(), position);
    EXPECT_EQ(music->MusicList().size(), 1u);
}

} // namespace
} // namespace Testing
