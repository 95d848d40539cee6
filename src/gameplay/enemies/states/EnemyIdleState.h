#pragma once

/// Stands idle and keeps its eyes on the player.

#include "gameplay/enemies/states/EnemyStateBase.h"

namespace Orvane {

class EnemyIdleState final : public Engine::Cloneable<EnemyIdleState, EnemyStateBase> {
public:
    void OnEnter() override;
    void StateUpdate() override;
};

} // namespace Orvane
