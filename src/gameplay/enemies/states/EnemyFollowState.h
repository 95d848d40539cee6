#pragma once

/// Stands where it is and turns to face the player, no faster than its turning speed.

#include "gameplay/enemies/states/EnemyStateBase.h"

namespace Engine {
class SplineFollower;
}

namespace Orvane {

class EnemyFollowState final : public Engine::Cloneable<EnemyFollowState, EnemyStateBase> {
public:
    /// Degrees a second.
    float rotationFollowSpeed = 500;
    Engine::Ref<Engine::SplineFollower> enemySplineFollower;
    Engine::Ref<Engine::SplineFollower> playerSplineFollower;

    void OnEnter() override;
    void StateUpdate() override;
};

} // namespace Orvane
