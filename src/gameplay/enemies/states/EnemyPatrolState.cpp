/*
 * Runs a patrol from tweens alone: entry starts an endless back-and-forth of the follower's motion
 * offset, and StateUpdate has nothing to do.
 */
#include "gameplay/enemies/states/EnemyPatrolState.h"

#include "gameplay/enemies/EnemyBase.h"
#include "platform/Spline.h"

namespace Orvane {

using namespace Engine;

namespace {

constexpr float TurnSeconds = 0.5f;

} // namespace

void EnemyPatrolState::OnEnter()
{
    enemySplineFollower = enemyBase->SplineFollower();
    enemyBase->RunAnimStart();
    Patrol();
}

void EnemyPatrolState::OnExit()
{
    // The walk loops without end, so it has to be stopped here or it would go on moving the enemy
    // in its next state.
    patrolMoveTween.Kill();
}

void EnemyPatrolState::Patrol()
{
    if (!enemySplineFollower)
        return;
    Engine::SplineFollower& follower = *enemySplineFollower;
    // The tween starts from the offset the follower has now, so the start position must be set
    // before it is made.
    follower.SetMotionOffset(patrolStartPos);
    follower.SetRotationOffset(patrolStartRot);
    patrolMoveTween.Kill();

    const Ref<Engine::SplineFollower> turning = follower;
    // Speed based, so the last argument is units a second: ends 4 units apart at speed 1 take 4 s
    // each way.
    patrolMoveTween = Tweens::Property(follower, &Engine::SplineFollower::MotionOffset,
                                       &Engine::SplineFollower::SetMotionOffset, patrolEndPos, patrolMoveSpeed)
                          .SetSpeedBased()
                          .SetEase(Ease::Linear)
                          .SetLoops(Tween::Endless, LoopType::Yoyo)
                          .OnStepComplete(follower, [turning] {
                              // About turn at each end of the walk.
                              const Vector3 now = turning->RotationOffset();
                              // Negating y turns a heading of 90 into -90 and back again at the
                              // next end; a y of 0 would stay as it is.
                              Tweens::Property(*turning, &Engine::SplineFollower::RotationOffset,
                                               &Engine::SplineFollower::SetRotationOffset,
                                               Vector3{now.x, -now.y, now.z}, TurnSeconds);
                          });
}

} // namespace Orvane
