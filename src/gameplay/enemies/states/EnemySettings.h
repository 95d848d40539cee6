/*
 * Groups four tuning values with read-only getters and a table that names them, as one cloneable
 * asset.
 */
#pragma once

/// Tuning of an enemy's state machine. The enemy's own value is its `health`; nothing reads these.

#include "platform/Assets.h"
#include "platform/Fields.h"

#include <tuple>

namespace Orvane {

class EnemySettings final : public Engine::Cloneable<EnemySettings> {
public:
    float MoveSpeed() const { return moveSpeed; }
    int EnemyHealthValue() const { return enemyHealthValue; }
    float DesiredDistanceToStartAttack() const { return desiredDistanceToStartAttack; }
    bool CanAttackState() const { return canAttackState; }

    // Pairs a name with each data member. A member added below needs an entry here to be part of
    // the table, and the name is a string that does not follow a renamed member.
    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{
            Field("moveSpeed", &EnemySettings::moveSpeed),
            Field("enemyHealthValue", &EnemySettings::enemyHealthValue),
            Field("desiredDistanceToStartAttack", &EnemySettings::desiredDistanceToStartAttack),
            Field("canAttackState", &EnemySettings::canAttackState),
        };
    }

    // The defaults are zero and false.
    float moveSpeed = 0;
    int enemyHealthValue = 0;
    float desiredDistanceToStartAttack = 0;
    bool canAttackState = false;
};

} // namespace Orvane
