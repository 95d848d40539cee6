#pragma once

/// Stands still, without easing, and ignores the finger.

#include "gameplay/states/CharacterStateBase.h"

namespace Orvane {

class IdleState final : public Engine::Cloneable<IdleState, CharacterStateBase> {
public:
    void OnEnter() override;
    void StateUpdate() override {}
    void StateLateUpdate() override {}
};

} // namespace Orvane
