/*
 * Runs the complete game on a short level written for the test and checks which effects are heard,
 * how loud the mix gets and how the music gives way to a win or a fail. Configure registers the
 * level file, SetUp puts a captured mix in place of the audio output, and Listening feeds the ear
 * while the game runs. What the ear has heard adds up over a whole test, so the checks for effects
 * that must stay silent cover everything listened to before them.
 */
#include "ApplicationTest.h"
#include "EffectEar.h"
#include "content/audio/GameAudio.h"
#include "core/registry/Vyra.h"
#include "interface/music/MusicComponent.h"
#include "interface/music/MusicService.h"
#include "interface/music/MusicType.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/audio/AudioMixer.h"

#include <filesystem>

namespace Testing {
namespace {

using namespace Orvane;
using GameSystem::GameState;
namespace Names = Content::GameSoundType;

/// The whole game with its music, heard through the captured mix while a short level is played with no touch.
class SoundsInGame : public ApplicationTest {
protected:
    void Configure(Runtime& runtime) override
    {
        const std::string level = (std::filesystem::path(_levels.Path()) / "Heard.json").string();
        // The text is read here, so a derived fixture has to replace it in its constructor.
        Files::WriteAtomically(level, levelText);
        Orvane::Content::Register(runtime, {level});
    }

    void SetUp() override
    {
        ApplicationTest::SetUp();
        auto output = std::make_shared<CapturedMix>();
        // The mix and the ear refer to the output without owning it. They rely on the shared
        // pointer handed to ProvideGlobal to keep it alive.
        mix = output.get();
        ear.emplace(*output);
        ProvideGlobal<IAudioOutput>(output);
    }

    bool Listening(const std::function<bool()>& fact, double seconds)
    {
        return RunUntil(
            [&] {
                // Looked up on every call, because there may be no sound service while no game is
                // loaded. Listening is then skipped but the fact is still tested.
                if (const auto sounds = Vyra::GetService<SoundSystem::SoundService>())
                    ear->Listen(*sounds);
                return fact();
            },
            seconds);
    }

    /// False while no game is loaded.
    static bool IsIn(GameState state)
    {
        const Ref<GameSystem::GameService> game = Game();
        return game && game->CurrentGameState() == state;
    }

    std::string levelText = R"({"id": "Heard", "tracks": {"main": [[0, 0], [0, 120]]},
                                "objects": [{"kind": "gates", "at": 30, "values": [7]}, {"kind": "pickup", "at": 45},
                                            {"kind": "finish", "at": 70}]})";
    const CapturedMix* mix = nullptr;
    std::optional<EffectEar> ear;

private:
    Files::TemporaryFolder _levels;
};

TEST_F(SoundsInGame, TheLevelIsHeardOverItsMusicAndNothingClips)
{
    ASSERT_TRUE(RunUntilReady());
    ASSERT_TRUE(Listening([] { return IsIn(GameState::Playing); }, 5));
    const Ref<MusicSystem::MusicComponent> track =
        Vyra::GetService<MusicSystem::MusicService>()->Get(MusicSystem::MusicType::Common::GamePlay);
    ASSERT_TRUE(track);
    // The track fades in, so its level is measured once it has reached its full volume. Measured
    // earlier, it would make the later comparison with the effects too easy.
    ASSERT_TRUE(Listening([&] { return track->GetAudioSource().Volume() >= track->volume; }, 3));
    EXPECT_TRUE(track->GetAudioSource().IsPlaying());
    const float musicAlone = mix->Peak();
    EXPECT_GT(musicAlone, 0.02f);

    // The win effect may start after the state has changed. The fact that never holds below keeps
    // the ear listening for one more second, and its result is dropped because it has to be false.
    ASSERT_TRUE(Listening([] { return IsIn(GameState::Won); }, 30));
    (void)Listening([] { return false; }, 1);
    for (std::string_view name : {Names::GateGain, Names::Pickup, Names::Win})
        EXPECT_TRUE(ear->HeardAt(name)) << name;
    for (std::string_view name : {Names::GateLoss, Names::Strike, Names::Push, Names::Death, Names::Fail})
        EXPECT_FALSE(ear->HeardAt(name)) << name;
    EXPECT_GT(ear->loudest, musicAlone) << "the effects stand out from the music";
    EXPECT_LT(ear->loudest, 1.f);
    RecordProperty("peak", std::to_string(ear->loudest));
}

TEST_F(SoundsInGame, TheMusicStepsBackWhileTheWinIsHeard)
{
    const AudioMixerGroup& music = *Content::GameMixer().FindGroup("Music");
    ASSERT_TRUE(RunUntilReady());
    ASSERT_TRUE(RunUntil([] { return IsIn(GameState::Won); }, 30));
    // The group is still at 0 when the win is first seen, at -12 half a second later, and back at
    // 0 two seconds after the win.
    EXPECT_EQ(music.Volume(), 0);
    Advance(0.5);
    EXPECT_FLOAT_EQ(music.Volume(), -12);
    Advance(1.5);
    EXPECT_FLOAT_EQ(music.Volume(), 0);
}

class SoundsInAFailedGame : public SoundsInGame {
protected:
    // Setting the text here is early enough, as the base class writes it to the file when the game
    // is configured.
    SoundsInAFailedGame() { levelText = SawLevel; }

    static constexpr const char* SawLevel = R"({"id": "Sawn", "tracks": {"main": [[0, 0], [0, 120]]},
                                                "objects": [{"kind": "saw", "at": 30}, {"kind": "finish", "at": 70}]})";
};

TEST_F(SoundsInAFailedGame, TheFailMenuHasTheCalmerTrackOnceTheFailIsHeard)
{
    const AudioMixerGroup& group = *Content::GameMixer().FindGroup("Music");
    const Ref<MusicSystem::MusicService> music = Vyra::GetService<MusicSystem::MusicService>();
    ASSERT_TRUE(RunUntilReady());
    ASSERT_TRUE(Listening([] { return IsIn(GameState::Failed); }, 30));
    (void)Listening([] { return false; }, 0.5);
    EXPECT_TRUE(ear->HeardAt(Names::Death));
    EXPECT_TRUE(ear->HeardAt(Names::Fail));
    EXPECT_FLOAT_EQ(group.Volume(), -12);

    // About 2.5 seconds after the fail the change of tracks is over: the menu track is at its own
    // volume, the game's track has stopped and the group is back at 0.
    Advance(2);
    MusicSystem::MusicComponent& menu = *music->Get(MusicSystem::MusicType::Common::Menu);
    EXPECT_TRUE(menu.GetAudioSource().IsPlaying());
    EXPECT_FLOAT_EQ(menu.GetAudioSource().Volume(), menu.volume);
    EXPECT_FALSE(music->Get(MusicSystem::MusicType::Common::GamePlay)->GetAudioSource().IsPlaying());
    EXPECT_FLOAT_EQ(group.Volume(), 0);
}

} // namespace
} // namespace Testing
