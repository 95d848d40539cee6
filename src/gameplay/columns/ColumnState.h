#pragma once

/// The runner's state inside a column: it stands still and moves only sideways, by the finger.

#include "gameplay/states/CharacterStateBase.h"
#include "platform/math/Vector.h"

namespace Orvane {

class ColumnState final : public Engine::Cloneable<ColumnState, CharacterStateBase> {
public:
    void OnEnter() override;
    void OnFingerUpdate(const Engine::Finger& finger) override;
    void StateUpdate() override;
    void StateLateUpdate() override;
    void ClearDrag() override { screenDeltaX = 0; }

    float currentHorizontalValue = 0;
    float screenDeltaX = 0;
    Engine::Vector2 currentMotionOffset{0, 0};
    float targetRotation = 0;
};

} // namespace Orvane
