#pragma once

/// Walks to and fro beside its track between two offsets, and turns about at each end.

#include "gameplay/enemies/states/EnemyStateBase.h"
#include "platform/Tween.h"
#include "platform/math/Vector.h"

namespace Engine {
class SplineFollower;
}

namespace Orvane {

class EnemyPatrolState final : public Engine::Cloneable<EnemyPatrolState, EnemyStateBase> {
public:
    /// Units a second.
    float patrolMoveSpeed = 1;
    /// Motion offsets of the two ends.
    Engine::Vector2 patrolStartPos{};
    Engine::Vector2 patrolEndPos{};
    /// The rotation offset at the start, in degrees.
    Engine::Vector3 patrolStartRot{};
    Engine::Ref<Engine::SplineFollower> enemySplineFollower;
    Engine::Tween patrolMoveTween;

    void OnEnter() override;
    void StateUpdate() override {}
    void OnExit() override;

private:
    void Patrol();
};

} // namespace Orvane
