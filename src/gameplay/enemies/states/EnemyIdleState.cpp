/*
 * Starts the idle animation on entry, then points the skin straight at the player on each update,
 * height included.
 */
#include "gameplay/enemies/states/EnemyIdleState.h"

#include "gameplay/characters/CharacterBase.h"
#include "gameplay/enemies/EnemyBase.h"

namespace Orvane {

void EnemyIdleState::OnEnter()
{
    enemyBase->IdleAnimStart();
}

void EnemyIdleState::StateUpdate()
{
    if (player && enemyBase->skinTrans)
        enemyBase->skinTrans->LookAt(player->GetTransform().Position());
}

} // namespace Orvane
