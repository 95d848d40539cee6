#pragma once

/// Strikes once, on entry.

#include "gameplay/enemies/states/EnemyStateBase.h"

namespace Orvane {

class EnemyAttackState final : public Engine::Cloneable<EnemyAttackState, EnemyStateBase> {
public:
    void OnEnter() override;
    void StateUpdate() override {}
};

} // namespace Orvane
