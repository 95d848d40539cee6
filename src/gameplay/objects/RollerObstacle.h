#pragma once

/// A spinning roller across the road that catches the runner on its joint and carries the body round.

#include "gameplay/objects/ObstacleBase.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"

namespace Engine {
class FixedJoint;
}

namespace Orvane {

class RollerObstacle final : public ObstacleBase {
public:
    /// Degrees a second about the skin's own up axis.
    float rotateSpeed = 200;
    /// What a catch adds to the speed, over 1.5 s.
    float increaseAmount = 200;

    void Start() override;
    void OnDisable() override;
    void TriggerEnter(CharacterBase& character) override;

    Engine::Ref<Engine::FixedJoint> Joint() const { return _fixedJoint; }

private:
    Engine::Task Rotate();

    Engine::Ref<Engine::FixedJoint> _fixedJoint;
    Engine::TaskHandle _rotateCoroutine;
};

} // namespace Orvane
