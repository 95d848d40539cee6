#include "gameplay/enemies/states/EnemyStateBase.h"

#include "gameplay/enemies/EnemyBase.h"

namespace Orvane {

void EnemyStateBase::SetCharacter(EnemyBase& enemy)
{
    enemyBase = enemy;
    enemySettings = enemy.enemySettings;
    // The enemy knows its player from its own set-up; nothing gives a state a game manager.
    player = enemy.characterBase;
}

} // namespace Orvane
