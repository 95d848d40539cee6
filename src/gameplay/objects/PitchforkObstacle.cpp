/*
 * Runs the stab as one endless tween sequence on the skin, apart from the contact check, which
 * hands the knockdown to the runner's `PlayerDeath`.
 */
#include "gameplay/objects/PitchforkObstacle.h"

#include "gameplay/characters/CharacterBase.h"
#include "gameplay/deaths/PlayerDeath.h"
#include "platform/Random.h"
#include "platform/Tween.h"

namespace Orvane {

using namespace Engine;

void PitchforkObstacle::Start()
{
    if (!skin)
        return;
    // Each pitchfork keeps its own pause, so a row of them does not stab as one.
    const float pause = Random().Range(0.3f, 1.f);
    // The moves are relative and cancel out, so loops do not drift. A pause of 0.5 gives a cycle
    // of 0.5 + 0.6 + 0.15 + 1 = 2.25 s.
    Sequence(*this)
        .AppendInterval(pause)
        .Append(Tweens::LocalMove(*skin, Tweens::Axis::X, range, 0.6f).SetRelative().SetEase(Ease::OutCubic))
        .AppendInterval(0.15f)
        .Append(Tweens::LocalMove(*skin, Tweens::Axis::X, -range, 1).SetRelative().SetEase(Ease::OutSine))
        .SetLoops(Tween::Endless, LoopType::Restart);
}

void PitchforkObstacle::TriggerEnter(CharacterBase& character)
{
    const Ref<PlayerDeath> death = character.playerDeath();
    if (death && death->isPlayerOnGround && character.IsAlive())
        death->PrepPush();
}

} // namespace Orvane
