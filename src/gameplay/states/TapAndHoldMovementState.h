#pragma once

/// Runs while a finger is down and stops when it lifts.

#include "gameplay/states/CharacterStateBase.h"

namespace Orvane {

class TapAndHoldMovementState final : public Engine::Cloneable<TapAndHoldMovementState, CharacterStateBase> {
public:
    void OnEnter() override;
    void OnFingerUpdate(const Engine::Finger& finger) override;
    void StateUpdate() override {}
    void StateLateUpdate() override;
};

} // namespace Orvane
