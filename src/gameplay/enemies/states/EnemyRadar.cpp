/*
 * Stores the three references it is given or derives; the player is read once, so a later change
 * is not followed.
 */
#include "gameplay/enemies/states/EnemyRadar.h"

#include "gameplay/GameManager.h"
#include "gameplay/characters/Player.h"
#include "gameplay/enemies/EnemyBase.h"

namespace Orvane {

void EnemyRadar::Init(GameManager& manager, EnemyBase& enemyBase)
{
    gameManager = manager;
    player = Engine::Ref<CharacterBase>(manager.GetPlayer());
    enemy = enemyBase;
}

} // namespace Orvane
