#pragma once

/// An ordinary enemy: it turns to watch the runner come, strikes a weaker one that stands in its ray, and falls as a
/// ragdoll when the player strikes it.

#include "gameplay/enemies/EnemyBase.h"

namespace Orvane {

class Enemy final : public EnemyBase {
public:
    void Init(GameManager& gameManager) override;
    void Death(float sign) override;

    void Update() override;

private:
    void Turn();
    /// The attack clip's hit frame: a player still in the ray goes down; one who moved out escapes.
    void HitStep();
};

} // namespace Orvane
