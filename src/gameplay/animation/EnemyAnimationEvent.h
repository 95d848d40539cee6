#pragma once

/// An enemy body's clip events. Its attack clip ends in the base's event, the hit step of the blow; the pitchfork's
/// own events mark the stab and change nothing.

#include "gameplay/animation/AnimationEventBase.h"
#include "platform/scene/Transform.h"

namespace Orvane {

class EnemyAnimationEvent final : public AnimationEventBase {
public:
    Engine::Ref<Engine::Transform> pitchforkTrans;
    float pitchforkMovementDistance = 0.3f;

    void OnEnableAttack() {}
    void OnDisableAttack() {}

    bool OnAnimationEvent(std::string_view functionName) override;
};

} // namespace Orvane
