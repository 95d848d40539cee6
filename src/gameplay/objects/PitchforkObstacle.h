#pragma once

/// A pitchfork that stabs across the road from its side, over and over, and knocks down a runner it meets.

#include "gameplay/objects/ObstacleBase.h"

namespace Orvane {

class PitchforkObstacle final : public ObstacleBase {
public:
    /// How far a stab reaches along the skin's local x; the sign says which way.
    float range = 0;

    void Start() override;
    void TriggerEnter(CharacterBase& character) override;
};

} // namespace Orvane
