/*
 * Turns the skin in a routine that reads `rotateSpeed` afresh at each physics step, so the tween
 * started by a catch speeds up the spin without restarting it.
 */
#include "gameplay/objects/RollerObstacle.h"

#include "gameplay/characters/CharacterBase.h"
#include "gameplay/deaths/PlayerDeath.h"
#include "platform/Physics.h"
#include "platform/Tasks.h"
#include "platform/Time.h"
#include "platform/Tween.h"

namespace Orvane {

using namespace Engine;

void RollerObstacle::Start()
{
    _fixedJoint = GetComponentInChildren<FixedJoint>();
    Tweens::DelayedCall(*this, 1, [this] {
        // The roller may have been disabled during the delay, and `OnDisable` would then have had
        // no routine to stop.
        if (IsActiveAndEnabled())
            _rotateCoroutine = StartRoutine(Rotate());
    });
}

void RollerObstacle::OnDisable()
{
    _rotateCoroutine.Stop();
}

Task RollerObstacle::Rotate()
{
    for (;;) {
        if (skin)
            skin->Rotate(Up, rotateSpeed * Time::FixedDelta);
        co_await PhysicsStep();
    }
}

void RollerObstacle::TriggerEnter(CharacterBase& character)
{
    // The tween adds to this fixed start, not to the speed it is itself changing: from 200 with an
    // increase of 200, t = 0.5 gives 300 and t = 1 gives 400.
    const float speedAtTouch = rotateSpeed;
    Tweens::Value(*this, 0.f, 1.f, 1.5f, [this, speedAtTouch](float t) {
        rotateSpeed = speedAtTouch + increaseAmount * t;
    }).SetEase(Ease::InCubic);

    // A roller without its joint still kills; it only cannot carry the body.
    if (const Ref<PlayerDeath> death = character.playerDeath())
        death->OnRollerDeath(Ref<Engine::Joint>(_fixedJoint));
}

} // namespace Orvane
