#pragma once

/// Keeps the enemy's own track follower at hand, for a move along its track.

#include "gameplay/enemies/states/EnemyStateBase.h"

namespace Engine {
class SplineFollower;
}

namespace Orvane {

class EnemyMoveState final : public Engine::Cloneable<EnemyMoveState, EnemyStateBase> {
public:
    Engine::Ref<Engine::SplineFollower> enemySplineFollower;

    void OnEnter() override;
    void StateUpdate() override {}
};

} // namespace Orvane
