#pragma once

/// A saw that kills the runner and is knocked off the road by the hit.

#include "gameplay/objects/ObstacleBase.h"
#include "platform/tasks/Task.h"

namespace Orvane {

class SawObstacle final : public ObstacleBase {
public:
    void TriggerEnter(CharacterBase& character) override;

    bool IsCollided() const { return _isCollided; }

private:
    Engine::Task OnCollision();

    bool _isCollided = false;
};

} // namespace Orvane
