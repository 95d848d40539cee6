/*
 * Fetches the enemy's spline follower on entry; updates move nothing.
 */
#include "gameplay/enemies/states/EnemyMoveState.h"

#include "gameplay/enemies/EnemyBase.h"

namespace Orvane {

void EnemyMoveState::OnEnter()
{
    enemySplineFollower = enemyBase->SplineFollower();
}

} // namespace Orvane
