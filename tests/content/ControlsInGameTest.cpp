/*
 * Plays the game through taps at fixed screen points and checks the settings, sound, music and
 * feedback labels that result. The fixture registers a single long road, so the game keeps playing
 * while a test works its interface. Tests start with Play, which waits for the level and for still
 * panels, and mostly act through Tap and OpenSettings. Results are then read from the services,
 * the audio sources and the count of live objects.
 */
#include "ApplicationTest.h"
#include "core/data/DataService.h"
#include "interface/buttons/ToggleHapticButton.h"
#include "interface/buttons/ToggleMusicButton.h"
#include "interface/buttons/ToggleSoundButton.h"
#include "interface/feedback/ColoredTextFeedback.h"
#include "interface/feedback/EmojiFeedback.h"
#include "interface/feedback/FeedbackService.h"
#include "interface/feedback/TextFeedback.h"
#include "interface/music/MusicComponent.h"
#include "interface/music/MusicService.h"
#include "interface/popups/PopupService.h"
#include "interface/popups/SettingsPopup.h"
#include "interface/sound/SoundComponent.h"
#include "interface/sound/SoundService.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Tween.h"
#include "support/CapturedMix.h"

#include <filesystem>

namespace Testing {
namespace {

using namespace Orvane;
using GameSystem::GameState;

/// The game as a player holds it: taps on a 540 by 960 screen.
class ControlsInGame : public ApplicationTest {
protected:
    // These points fit only the 540 by 960 screen set in the constructor; a change to the screen
    // or the popup's layout means changing them too.
    static constexpr Vector2 SettingsButton{62, 898};
    static constexpr Vector2 SoundSwitch{398, 560};
    static constexpr Vector2 MusicSwitch{398, 460};
    static constexpr Vector2 VibrationSwitch{398, 360};
    static constexpr Vector2 Shade{270, 100};

    ControlsInGame() { settings.device.screenSize = {540, 960}; }

    /// One long, empty road, so that a game stays playing for as long as a test taps at its interface.
    void Configure(Runtime& runtime) override
    {
        // The level is a real file in a temporary folder that the fixture owns, so it stays
        // readable across a restart within a test.
        const std::string level = (std::filesystem::path(_levels.Path()) / "Quiet.json").string();
        Files::WriteAtomically(level, R"({"id": "Quiet", "tracks": {"main": [[0, 0], [0, 2000]]},
                                          "objects": [{"kind": "finish", "at": 1990}]})");
        Orvane::Content::Register(runtime, {level});
    }

    void Tap(Vector2 at)
    {
        // Press and release are each followed by frames, so the interface sees the finger down
        // before it sees it lifted.
        Input::PressFinger(0, at);
        Frames();
        Input::ReleaseFinger(0, at);
        Frames();
    }

    static Ref<SoundSystem::SoundService> Sounds() { return Vyra::GetService<SoundSystem::SoundService>(); }
    static Ref<MusicSystem::MusicService> Music() { return Vyra::GetService<MusicSystem::MusicService>(); }
    static Ref<PopupSystem::SettingsPopup> Settings()
    {
        // Null while no settings popup exists, which is why OpenSettings tests it before asking
        // whether it is visible.
        return Vyra::GetService<PopupSystem::PopupService>()->Get<PopupSystem::SettingsPopup>();
    }

    /// Ready, playing, and every menu still.
    void Play()
    {
        ASSERT_TRUE(RunUntilReady());
        ASSERT_TRUE(RunUntil([] { return Game()->CurrentGameState() == GameState::Playing && PanelsAreSettled(); }));
    }

    Ref<PopupSystem::SettingsPopup> OpenSettings()
    {
        Tap(SettingsButton);
        const bool isOpen = RunUntil([] { return Settings() && Settings()->IsVisible(); }, 2);
        // An EXPECT, since a fatal assertion cannot be used in a function that returns a value.
        // Callers that go on to use the popup must check for null.
        EXPECT_TRUE(isOpen);
        return isOpen ? Settings() : nullptr;
    }

    static bool IsSounding()
    {
        for (const Ref<SoundSystem::SoundComponent>& sound : Sounds()->SoundList()) {
            if (sound->GetAudioSource().IsPlaying())
                return true;
        }
        return false;
    }

private:
    Files::TemporaryFolder _levels;
};

TEST_F(ControlsInGame, TheSettingsSwitchesFlipAndStayFlippedAfterARestart)
{
    Play();
    // Counted while the game plays and before the popup exists, to compare with after it has gone.
    const int objects = Scenes::LiveObjectCount();
    Ref<PopupSystem::SettingsPopup> popup = OpenSettings();
    ASSERT_TRUE(popup);
    EXPECT_EQ(Game()->CurrentGameState(), GameState::Playing);

    Tap(SoundSwitch);
    Tap(MusicSwitch);
    Tap(VibrationSwitch);
    EXPECT_FALSE(Sounds()->IsSoundEnabled());
    EXPECT_FALSE(Music()->IsMusicEnabled());
    EXPECT_FALSE(Vyra::GetService<DataSystem::DataService>()->IsHapticEnabled());

    // A tap on the shade closes the popup, which then goes, and leaves the scene as it found it.
    Tap(Shade);
    // The popup's reference turns false when its object is destroyed, so hiding it would not be
    // enough.
    ASSERT_TRUE(RunUntil([&] { return !popup; }, 2));
    EXPECT_EQ(Scenes::LiveObjectCount(), objects);

    Pause();
    Restart();
    Play();
    EXPECT_FALSE(Sounds()->IsSoundEnabled());
    EXPECT_FALSE(Music()->IsMusicEnabled());
    EXPECT_FALSE(Vyra::GetService<DataSystem::DataService>()->IsHapticEnabled());
    // Opened anew, as the first popup was destroyed before the restart. Its switches must show the
    // kept settings, not just the services.
    popup = OpenSettings();
    ASSERT_TRUE(popup);
    for (const auto& toggle : popup->GetComponentsInChildren<ButtonSystem::BaseToggleButton>()) {
        EXPECT_FALSE(toggle->ToggleState()) << toggle->description;
        EXPECT_EQ(toggle->buttonIcon->GetSprite(), toggle->disabledIcon) << toggle->description;
    }

    // And back on.
    Tap(SoundSwitch);
    EXPECT_TRUE(Sounds()->IsSoundEnabled());
    EXPECT_TRUE(IsSounding()) << "turning sound on says so";
}

TEST_F(ControlsInGame, SoundOffSilencesEveryEffect)
{
    auto output = std::make_shared<CapturedMix>();
    // Refers into the object that output also holds, so it stays valid to the end of the test.
    const CapturedMix& mix = *output;
    // Provided before Play, so the game's sound goes into the capture from the start.
    ProvideGlobal<IAudioOutput>(output);
    Play();
    // Music goes off first and gets time to fade out, so that any peak measured later can come
    // only from an effect.
    Music()->SetIsMusicEnabled(false);
    Advance(1.2);
    OpenSettings();
    Advance(0.5);
    Tap(SoundSwitch);
    EXPECT_FALSE(Sounds()->IsSoundEnabled());
    Frames();
    EXPECT_FALSE(IsSounding());

    // Vibration is tapped twice to try both directions, then the shade closes the popup and the
    // button asks for it again. Each of these taps must stay silent, both in the sources and in
    // the mix.
    for (Vector2 tap : {VibrationSwitch, VibrationSwitch, Shade, SettingsButton}) {
        Tap(tap);
        EXPECT_FALSE(IsSounding());
        EXPECT_FLOAT_EQ(mix.Peak(), 0);
    }
}

TEST_F(ControlsInGame, MusicPlaysOnCrossFadesAndFollowsItsSwitch)
{
    Play();
    const Ref<MusicSystem::MusicComponent> game = Music()->Get("GamePlay");
    const Ref<MusicSystem::MusicComponent> menu = Music()->Get("Menu");
    ASSERT_TRUE(game && menu);
    EXPECT_TRUE(game->GetAudioSource().IsPlaying());
    // Compares for equality, so the fade must end exactly on the component's own volume.
    EXPECT_TRUE(RunUntil([&] { return game->GetAudioSource().Volume() == game->Volume(); }, 3)) << "it fades in";

    // Through the settings popup: off fades out and pauses, on fades back in from where it was.
    OpenSettings();
    Tap(MusicSwitch);
    Advance(1.1);
    EXPECT_FALSE(game->GetAudioSource().IsPlaying());
    // Read once the track has stopped, as the place from which it must resume.
    const float pausedAt = game->GetAudioSource().Time();
    Advance(1);
    Tap(MusicSwitch);
    Advance(1.1);
    EXPECT_TRUE(game->GetAudioSource().IsPlaying());
    // The second spent paused must not count. If the track stopped at 4.0 it should now be near
    // 5.1; had it run on silently it would be near 6.1.
    EXPECT_NEAR(game->GetAudioSource().Time(), pausedAt + 1.1f, 0.1f);
    EXPECT_FLOAT_EQ(game->GetAudioSource().Volume(), game->Volume());

    // A reload of the game scene leaves the track playing where it is.
    Tap(Shade);
    const float beforeReload = game->GetAudioSource().Time();
    SceneLoader()->CleanAndReload();
    Play();
    EXPECT_TRUE(game->GetAudioSource().IsPlaying());
    EXPECT_GT(game->GetAudioSource().Time(), beforeReload);
    // One active track shows that the reload did not start a second one beside it.
    EXPECT_EQ(Music()->ActiveMusicList().size(), 1u);

    Music()->Play("Menu");
    Advance(0.5);
    // Halfway through the change the new track is already audible while the old one has dropped
    // below its full volume.
    EXPECT_GT(menu->GetAudioSource().Volume(), 0);
    EXPECT_LT(game->GetAudioSource().Volume(), game->Volume());
    // Makes 1.1 seconds since the switch, the same time the fades above were given to finish.
    Advance(0.6);
    EXPECT_FALSE(game->GetAudioSource().IsPlaying());
    EXPECT_FLOAT_EQ(menu->GetAudioSource().Volume(), menu->Volume());
}

TEST_F(ControlsInGame, EveryFeedbackKindRunsThroughItsLifeAndLeavesNothingBehind)
{
    Play();
    const int objects = Scenes::LiveObjectCount();
    // Taken while the game is running, so it includes tweens that have nothing to do with the
    // labels.
    const int tweens = Tweens::ActiveCount();
    const Ref<FeedbackSystem::FeedbackService> feedbacks = Vyra::GetService<FeedbackSystem::FeedbackService>();
    const Ref<FeedbackSystem::TextFeedback> text = feedbacks->Show<FeedbackSystem::TextFeedback>();
    const Ref<ColoredTextFeedback> colored = feedbacks->Create<ColoredTextFeedback>();
    // Create leaves room to change a label before Appear is called, whereas the text label above
    // goes through Show in one call.
    colored->SetHasFadeOnDisappear(false);
    colored->SetCharacterSpacing(12);
    colored->Appear();
    const Ref<FeedbackSystem::EmojiFeedback> emoji = feedbacks->Create<FeedbackSystem::EmojiFeedback>();
    emoji->SetEmoji(FeedbackSystem::EmojiType::HeartEyes);
    emoji->Appear();
    ASSERT_TRUE(text && colored && emoji);
    EXPECT_EQ(emoji->image->GetSprite()->name, "face-heart-eyes");
    EXPECT_EQ(feedbacks->Feedbacks().size(), 3u);

    Advance(1);
    // Still alive after a second, so the wait below cannot pass because a label vanished too
    // early.
    EXPECT_TRUE(text && colored && emoji);
    ASSERT_TRUE(RunUntil([&] { return !text && !colored && !emoji; }, 2));
    Frames();
    EXPECT_EQ(Scenes::LiveObjectCount(), objects);
    // The runner's own tweens come and go meanwhile; the labels' are all gone.
    EXPECT_LE(Tweens::ActiveCount(), tweens);
    // The service must drop its entries as well; destroyed labels left in its list would not show
    // in the object count.
    EXPECT_TRUE(feedbacks->Feedbacks().empty());
}

} // namespace
} // namespace Testing
