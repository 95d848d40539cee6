#pragma once

/// The king on the finish platform. It strikes a weaker runner at most once. Beaten, it flies to the end of the
/// platform, breaking the walls on its way, falls as a ragdoll, and the level is won 1.5 s of unscaled time later.

#include "gameplay/enemies/EnemyBase.h"
#include "platform/Tasks.h"
#include "platform/Tween.h"
#include "platform/animation/AnimationCurve.h"

namespace Orvane {

class Boss final : public EnemyBase {
public:
    /// The flight's speed factor over its elapsed seconds.
    Engine::AnimationCurve movementCurve = Engine::AnimationCurve::Constant(1);
    /// The sign of the next wall's tilt.
    float rotateValue = 1;

    void Init(GameManager& gameManager) override;
    void Death(float sign) override;
    /// A wall that the flying boss breaks.
    void OnWallCollision();

    void Update() override;
    void OnDisable() override;

    /// Whether the flight has reached the end of the platform.
    bool HasLanded() const { return _hasLanded; }

private:
    Engine::Task MoveToEndPlatform();
    Engine::Ref<FinishPlatform> finishPlatform();
    Engine::Ref<Engine::Animator> BossAnimator();

    Engine::Tween _wonTween;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<FinishPlatform> _finishPlatform;
    bool _hasLanded = false;
};

} // namespace Orvane
