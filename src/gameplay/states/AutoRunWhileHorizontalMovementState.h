#pragma once

/// Runs on by itself while the finger steers it sideways and, when the settings say so, turns its body with the drag.

#include "gameplay/states/CharacterStateBase.h"
#include "platform/math/Vector.h"

namespace Orvane {

class AutoRunWhileHorizontalMovementState final
    : public Engine::Cloneable<AutoRunWhileHorizontalMovementState, CharacterStateBase> {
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
