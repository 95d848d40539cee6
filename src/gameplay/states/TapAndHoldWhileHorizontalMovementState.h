#pragma once

/// Runs while a finger is down, steering sideways with it and turning its path toward the drag.

#include "gameplay/states/CharacterStateBase.h"
#include "platform/math/Vector.h"

namespace Orvane {

class TapAndHoldWhileHorizontalMovementState final
    : public Engine::Cloneable<TapAndHoldWhileHorizontalMovementState, CharacterStateBase> {
public:
    void OnEnter() override;
    void OnFingerUpdate(const Engine::Finger& finger) override;
    void StateUpdate() override;
    void StateLateUpdate() override;
    void ClearDrag() override { screenDeltaX = 0; }

    float screenDeltaX = 0;
    float targetRotation = 0;
    Engine::Vector2 currentMotionOffset{0, 0};
};

} // namespace Orvane
