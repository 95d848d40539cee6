#pragma once

/// The player's animator parameters, on the body and on the wings, and the choice of the side an attack comes from.

#include "platform/animation/Animator.h"
#include "platform/math/Vector.h"

namespace Orvane {

class PlayerAnimation final : public Engine::Component {
public:
    const int Run = Engine::Animator::StringToHash("Run");
    const int Idle = Engine::Animator::StringToHash("Idle");
    const int Won = Engine::Animator::StringToHash("Won");
    const int AttackType = Engine::Animator::StringToHash("AttackType");
    const int Attack = Engine::Animator::StringToHash("Attack");
    const int Push = Engine::Animator::StringToHash("Push");
    const int Fall = Engine::Animator::StringToHash("Fall");
    const int UpgradeType = Engine::Animator::StringToHash("UpgradeType");

    /// The body's; the first animator beneath the player takes its place at the first update.
    Engine::Ref<Engine::Animator> characterAnimator;
    Engine::Ref<Engine::Animator> wingAnimator;

    void Start() override;

    void ToggleMovementAnim(bool bind);
    void SetTrigger(int animId);
    void SetUpgradeType(int upgradeType);
    /// 0 straight ahead, -1 or +1 from the side.
    void SetAttack(int attackType);

    /// The sign of the enemy's x, or either side at random when it stands on the middle.
    int GetAttackType(Engine::Vector3 enemyPos) const;
    int GetRandomExcept(int except) const;

private:
    Engine::Animator* Body();
};

} // namespace Orvane
