/*
 * Plays hand-written levels and checks that each effect is heard within a frame of the event that
 * causes it, at 30 and at 60 frames a second. Until runs the level until an event shows in the
 * state of the game objects and returns its time, and ExpectHeardAt compares that time with the
 * moment when the ear first heard the effect. The events must be awaited in the order in which
 * they happen, because both helpers move the game forward.
 */
#include "EffectEar.h"
#include "Playthrough.h"
#include "content/audio/GameAudio.h"
#include "content/audio/GameSounds.h"
#include "gameplay/deaths/PlayerDeath.h"
#include "gameplay/enemies/Boss.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/gates/Gate.h"
#include "gameplay/objects/BibleCollectable.h"
#include "gameplay/objects/Wall.h"
#include "interface/sound/SoundService.h"
#include "platform/Audio.h"
#include "platform/Time.h"
#include "platform/audio/AudioMixer.h"

namespace {

using namespace Testing;
using namespace Orvane;
using GameSystem::GameState;
namespace Names = Content::GameSoundType;

/// A played level with the game's effects and their bindings, heard through the captured mix.
class HeardPlaythrough : public Playthrough, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        // Set before the base SetUp, so that the level is run at this rate from the start.
        framesPerSecond = GetParam();
        Playthrough::SetUp();
        auto output = std::make_shared<CapturedMix>();
        ear.emplace(*output);
        ProvideGlobal<IAudioOutput>(output);
        GameObject& audio = NewObject("Audio");
        sounds = audio.AddComponent<SoundSystem::SoundService>();
        sounds->soundMixerGroup = Content::GameMixer().FindGroup("Sounds");
        Content::AddSounds(audio);
        audio.AddComponent<Content::GameSounds>();
    }

    /// Runs, listening, until the fact holds, and says whether it did in time.
    bool Listening(const std::function<bool()>& fact, double seconds)
    {
        return RunUntil(
            [&] {
                ear->Listen(*sounds);
                return fact();
            },
            seconds);
    }

    /// The time at which the fact first holds.
    double Until(const std::function<bool()>& fact)
    {
        // A fact that does not come true within 20 seconds is reported but does not stop the test,
        // and the time returned is then that of giving up.
        EXPECT_TRUE(Listening(fact, 20));
        return Time::Now();
    }

    // Listens for two more frames, because the sound may start a frame after its cause. The next
    // event should lie beyond these frames, as Until could otherwise notice it late.
    void ExpectHeardAt(std::string_view name, double moment)
    {
        (void)Listening([] { return false; }, 2.0 / GetParam());
        const std::optional<double> heard = ear->HeardAt(name);
        ASSERT_TRUE(heard) << name << " at " << moment;
        // At 30 frames a second the allowance is 0.0333 seconds either way, so an effect heard too
        // early fails as well. The ear keeps just the first time for each name, so an effect can
        // be dated once in a test.
        EXPECT_NEAR(*heard, moment, 1.0 / GetParam() + 1e-6) << name;
    }

    bool Heard(std::string_view name) const { return ear->HeardAt(name).has_value(); }

    std::optional<EffectEar> ear;
    Ref<SoundSystem::SoundService> sounds;
};

TEST_P(HeardPlaythrough, GatesPickupsStrikesAndTheWinAreHeardAsTheyHappen)
{
    // Steered to -2: through +10, then the pickup, then -3, and the enemy falls to the stronger runner.
    Load(R"({ "id": "Heard", "startLevel": 4, "tracks": { "main": [[0, 0], [0, 200]] },
              "objects": [{ "kind": "gates", "at": 35, "values": [10, -5] },
                          { "kind": "pickup", "at": 55, "x": -2 },
                          { "kind": "gates", "at": 75, "values": [-3, 6] },
                          { "kind": "enemy", "at": 110, "x": -2, "health": 8 },
                          { "kind": "finish", "at": 150 }] })");
    SteerTo(-2);
    const std::vector<Ref<Gate>> gates = FindComponents<Gate>();
    // Makes a fact for Until: a gate with this value has been used up, which shows in its no
    // longer being collidable. The list is captured by reference and has to outlive the fact,
    // while the value is copied.
    const auto passed = [&](int value) {
        return [&gates, value] {
            return std::ranges::any_of(
                gates, [value](const Ref<Gate>& gate) { return gate->impactValue == value && !gate->collidable; });
        };
    };

    const double gain = Until(passed(10));
    ExpectHeardAt(Names::GateGain, gain);
    EXPECT_FALSE(Heard(Names::GateLoss)) << "a gain is not heard as a loss";

    const BibleCollectable& pickup = *FindComponent<BibleCollectable>();
    ExpectHeardAt(Names::Pickup, Until([&] { return !pickup.IsCollideable(); }));

    const double loss = Until(passed(-3));
    ExpectHeardAt(Names::GateLoss, loss);

    // Leaving the pickup aside, the runner arrives with 4 + 10 - 3 = 11 against the enemy's 8, so
    // the enemy is the one to fall.
    const Enemy& enemy = *FindComponent<Enemy>();
    ExpectHeardAt(Names::Strike, Until([&] { return !enemy.IsAlive; }));

    const double won = Until([&] { return State() == GameState::Won; });
    ExpectHeardAt(Names::Win, won);
    for (std::string_view unheard : {Names::Push, Names::Death, Names::Fail})
        EXPECT_FALSE(Heard(unheard)) << unheard;
}

TEST_P(HeardPlaythrough, APushADeathAndTheFailAreHeardAsTheyHappen)
{
    Load(R"({ "id": "Pushed", "tracks": { "main": [[0, 0], [0, 200]] },
              "objects": [{ "kind": "enemy", "at": 50, "health": 12 },
                          { "kind": "saw", "at": 100, "x": 2 },
                          { "kind": "finish", "at": 150 }] })");
    PlayerDeath& body = *GetPlayer().playerDeath();
    ExpectHeardAt(Names::Push, Until([&] { return !body.isPlayerOnGround; }));
    // The runner has to be back on the ground before being steered to the saw at x = 2. The time
    // returned is not needed.
    Until([&] { return body.isPlayerOnGround; });
    SteerTo(2);

    ExpectHeardAt(Names::Death, Until([&] { return body.HasDied(); }));
    // Checked two frames after the death, before the level's state turns to Failed.
    EXPECT_FALSE(Heard(Names::Fail)) << "the level fails a little after the death";
    ExpectHeardAt(Names::Fail, Until([&] { return State() == GameState::Failed; }));
    EXPECT_FALSE(Heard(Names::Win));
}

TEST_P(HeardPlaythrough, TheBeatenBossIsStruckBreaksItsWallsAndLandsAudibly)
{
    Load(R"({ "id": "Boss", "startLevel": 20, "tracks": { "main": [[0, 0], [0, 150]] },
              "objects": [{ "kind": "boss", "at": 60, "health": 15, "walls": 2 }] })");
    const Boss& boss = *FindComponent<Boss>();
    // The runner starts at 20 against the boss's 15, so the boss is beaten. The strike, the broken
    // wall, the landing and the win follow in this order, and each is awaited in turn.
    ExpectHeardAt(Names::Strike, Until([&] { return !boss.IsAlive; }));
    const Wall& wall = *FindComponent<Wall>();
    ExpectHeardAt(Names::WallBreak, Until([&] { return wall.IsBroken(); }));
    ExpectHeardAt(Names::BossLanding, Until([&] { return boss.HasLanded(); }));
    ExpectHeardAt(Names::Win, Until([&] { return State() == GameState::Won; }));
}

INSTANTIATE_TEST_SUITE_P(FrameRates, HeardPlaythrough, ::testing::Values(30, 60));

} // namespace
