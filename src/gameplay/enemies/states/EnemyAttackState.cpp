/*
 * Fires the enemy's attack trigger; SetCharacter must have bound enemyBase first.
 */
#include "gameplay/enemies/states/EnemyAttackState.h"

#include "gameplay/enemies/EnemyBase.h"

namespace Orvane {

void EnemyAttackState::OnEnter()
{
    enemyBase->AttackAnim();
}

} // namespace Orvane
