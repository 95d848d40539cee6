#pragma once

/// A crack in the floor that the runner falls through, with a flame that shoots up after it.

#include "gameplay/objects/ObstacleBase.h"

namespace Orvane {

class CrackObstacle final : public ObstacleBase {
public:
    /// Inactive until a fall.
    Engine::Ref<Engine::Transform> flameTrans;

    void TriggerEnter(CharacterBase& character) override;
};

} // namespace Orvane
