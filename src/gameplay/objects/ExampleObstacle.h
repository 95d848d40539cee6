#pragma once

/// The plainest obstacle: its skin goes and its particle plays, and nothing else happens.

#include "gameplay/objects/ObstacleBase.h"

namespace Orvane {

class ExampleObstacle final : public ObstacleBase {
public:
    void TriggerEnter(CharacterBase& character) override;
};

} // namespace Orvane
