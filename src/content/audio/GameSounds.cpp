#include "content/audio/GameSounds.h"

#include "content/audio/GameAudio.h"
#include "content/audio/GameSoundType.h"
#include "core/registry/Vyra.h"
#include "gameplay/deaths/PlayerDeath.h"
#include "gameplay/enemies/Boss.h"
#include "gameplay/gates/Gate.h"
#include "gameplay/objects/BibleCollectable.h"
#include "gameplay/objects/Wall.h"
#include "interface/music/MusicService.h"
#include "interface/music/MusicType.h"
#include "interface/sound/SoundComponent.h"
#include "interface/sound/SoundService.h"
#include "levels/game/GameService.h"
#include "platform/Audio.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/audio/AudioMixer.h"

#include <limits>
#include <utility>

namespace Orvane::Content {

using namespace Engine;
using GameSystem::GameState;

namespace {

/// Every `T` of the loaded scenes, each with what `read` says of it now.
template <class T, class Watched, class Read>
void WatchAll(std::vector<Watched>& watched, Read read)
{
    watched.clear();
    for (const Ref<T>& target : FindComponents<T>())
        watched.push_back({target, read(*target)});
}

/// Whether what `read` says of the target has turned from what it was; the new value is kept. A target that is gone
/// says nothing more.
template <class Watched, class Read>
bool Turned(Watched& watched, Read read)
{
    if (!watched.target)
        return false;
    const bool now = read(*watched.target);
    return std::exchange(watched.was, now) != now;
}

/// How many of the targets have turned this frame.
template <class Watched, class Read>
int CountTurned(std::vector<Watched>& watched, Read read)
{
    int turned = 0;
    for (Watched& each : watched)
        turned += Turned(each, read) ? 1 : 0;
    return turned;
}

/// The music steps back quickly for a result, and comes back gently once the result has been heard.
constexpr float MusicStepBackSeconds = 0.3f;
constexpr float MusicReturnSeconds = 1;

// What is watched of each kind.
bool IsCounting(const Gate& gate)
{
    return gate.collidable;
}
bool IsThere(const BibleCollectable& pickup)
{
    return pickup.IsCollideable();
}
bool IsStandingEnemy(const EnemyBase& enemy)
{
    return enemy.IsAlive;
}
bool IsBroken(const Wall& wall)
{
    return wall.IsBroken();
}
bool HasLanded(const Boss& boss)
{
    return boss.HasLanded();
}
bool IsOnGround(const PlayerDeath& body)
{
    return body.isPlayerOnGround;
}
bool HasDied(const PlayerDeath& body)
{
    return body.HasDied();
}

} // namespace

void GameSounds::Start()
{
    if (const Ref<GameSystem::GameService> game = Vyra::GetService<GameSystem::GameService>()) {
        _state = game->CurrentGameState();
        game->OnGameStateChanged.Subscribe(*this, &GameSounds::OnGameStateChanged);
        if (_state == GameState::Playing)
            Watch();
    }
}

void GameSounds::OnGameStateChanged(GameState state)
{
    // The state may be written again with the value that it has, and a result is heard once.
    const GameState before = std::exchange(_state, state);
    if (state == before)
        return;
    if (state == GameState::Playing && before != GameState::Paused) {
        Watch();
        _musicReturnsAt.reset();
        Transition(GameMixer().DefaultSnapshot(), MusicReturnSeconds);
    } else if (state == GameState::Won || state == GameState::Failed) {
        const std::string_view result = state == GameState::Won ? GameSoundType::Win : GameSoundType::Fail;
        Play(result);
        Transition(*GameMixer().FindSnapshot(ResultSnapshot), MusicStepBackSeconds);
        _musicReturnsAt = Time::Now() + LengthOf(result);
        // The fail menu waits for the player, over the calmer track; a won level goes on by itself.
        if (state == GameState::Failed) {
            if (const Ref<MusicSystem::MusicService> music = Vyra::GetService<MusicSystem::MusicService>())
                music->Play(MusicSystem::MusicType::Common::Menu);
        }
    }
}

void GameSounds::Watch()
{
    WatchAll<Gate>(_gates, IsCounting);
    WatchAll<BibleCollectable>(_pickups, IsThere);
    WatchAll<EnemyBase>(_enemies, IsStandingEnemy);
    WatchAll<Wall>(_walls, IsBroken);
    WatchAll<Boss>(_bosses, HasLanded);
    const Ref<PlayerDeath> body = FindComponent<PlayerDeath>();
    _pushed = {body, body && IsOnGround(*body)};
    _died = {body, body && HasDied(*body)};
}

void GameSounds::LateUpdate()
{
    if (_musicReturnsAt && Time::Now() >= *_musicReturnsAt) {
        _musicReturnsAt.reset();
        Transition(GameMixer().DefaultSnapshot(), MusicReturnSeconds);
    }
    HearGates();
    if (CountTurned(_pickups, IsThere) > 0)
        Play(GameSoundType::Pickup);
    if (CountTurned(_enemies, IsStandingEnemy) > 0)
        Play(GameSoundType::Strike);
    if (CountTurned(_walls, IsBroken) > 0)
        Play(GameSoundType::WallBreak);
    if (CountTurned(_bosses, HasLanded) > 0)
        Play(GameSoundType::BossLanding);
    // Going down is heard, getting up is not.
    if (Turned(_pushed, IsOnGround) && !_pushed.was)
        Play(GameSoundType::Push);
    if (Turned(_died, HasDied))
        Play(GameSoundType::Death);
}

void GameSounds::HearGates()
{
    // A passed gate takes its whole group out of counting at once; the runner went through the one nearest it.
    const Vector3 runner = _pushed.target ? _pushed.target->GetTransform().Position() : Vector3{0, 0, 0};
    const Gate* passed = nullptr;
    float nearest = std::numeric_limits<float>::infinity();
    for (Watched<Gate>& gate : _gates) {
        if (!Turned(gate, IsCounting))
            continue;
        const float distance = Distance(gate.target->GetTransform().Position(), runner);
        if (distance < nearest) {
            nearest = distance;
            passed = gate.target.Get();
        }
    }
    // The sign of 0 is +.
    if (passed)
        Play(passed->impactValue >= 0 ? GameSoundType::GateGain : GameSoundType::GateLoss);
}

void GameSounds::Transition(Engine::AudioMixerSnapshot& snapshot, float seconds)
{
    if (const Ref<SoundSystem::SoundService> sounds = Vyra::GetService<SoundSystem::SoundService>())
        sounds->TransitionToSnapshot(snapshot, seconds);
}

double GameSounds::LengthOf(std::string_view name)
{
    const Ref<SoundSystem::SoundService> sounds = Vyra::GetService<SoundSystem::SoundService>();
    const Ref<SoundSystem::SoundComponent> sound = sounds ? sounds->Get(name) : nullptr;
    const std::shared_ptr<AudioClip> clip = sound ? sound->GetAudioSource().Clip() : nullptr;
    return clip ? clip->Length() : 0;
}

void GameSounds::Play(std::string_view name)
{
    if (const Ref<SoundSystem::SoundService> sounds = Vyra::GetService<SoundSystem::SoundService>())
        sounds->Play(name);
}

} // namespace Orvane::Content
