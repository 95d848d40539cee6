#pragma once

/// The finish line: the runner stops, cheers, turns about to face the finish camera, and the game manager wins the
/// level.

#include "gameplay/states/CharacterStateBase.h"
#include "platform/math/Vector.h"

namespace Orvane {

class FinishState final : public Engine::Cloneable<FinishState, CharacterStateBase> {
public:
    void OnEnter() override;
    void StateUpdate() override {}
    void StateLateUpdate() override {}

    // Declared like the drag states' fields, and used by none of the steps.
    float currentHorizontalValue = 0;
    float screenDeltaX = 0;
    float targetRotation = 0;
    Engine::Vector2 currentMotionOffset{0, 0};
};

} // namespace Orvane
