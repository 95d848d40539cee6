/*
 * Plays a set of particle showers once, set off either by the player entering the trigger or by
 * the game being won. The waitsForWin flag decides which of the two handlers may call Play. The
 * state subscription is made on enabling and dropped on disabling.
 */
#include "content/objects/ArrivalConfetti.h"

#include "gameplay/characters/Player.h"
#include "levels/game/GameService.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/render/ParticleSystem.h"

namespace Orvane::Content {

using namespace Engine;

using GameSystem::GameService;

void ArrivalConfetti::OnEnable()
{
    if (const Ref<GameService> game = Vyra::GetService<GameService>())
        game->OnGameStateChanged.Subscribe(*this, &ArrivalConfetti::OnGameStateChanged);
}

void ArrivalConfetti::OnDisable()
{
    // The service may be gone by the time this is disabled, so its presence is checked first.
    if (Vyra::HasService<GameService>())
        Vyra::GetService<GameService>()->OnGameStateChanged.Unsubscribe(*this);
}

void ArrivalConfetti::OnTriggerEnter(Collider& other)
{
    // The player is a root object; its colliders lie beneath it.
    if (!waitsForWin && other.GetTransform().Root().GetGameObject().GetComponent<Player>())
        Play();
}

void ArrivalConfetti::OnGameStateChanged(GameSystem::GameState state)
{
    if (waitsForWin && state == GameSystem::GameState::Won)
        Play();
}

void ArrivalConfetti::Play()
{
    if (_hasPlayed)
        return;
    // Nothing in this class clears the flag, so a second crossing, or enabling the object again,
    // does not replay the showers.
    _hasPlayed = true;
    for (const Ref<ParticleSystem>& shower : showers) {
        if (shower)
            shower->Play();
    }
}

} // namespace Orvane::Content
