#pragma once

/// The platform at the end of a level: where the runner loses its steering and is brought to the middle, the boss
/// waits, and the beaten boss flies to `endPoint` through the walls.

#include "platform/scene/Component.h"

namespace Engine {
class VirtualCamera;
}

namespace Orvane {

class Player;

class FinishPlatform final : public Engine::Component {
public:
    /// The target of the boss's flight.
    Engine::Ref<Engine::Transform> endPoint;
    /// Enabled for the boss's flight.
    Engine::Ref<Engine::VirtualCamera> bossFollowCam;
    /// The road that rises as the runner arrives.
    Engine::Ref<Engine::Transform> roadTrans;

    /// The runner has reached the platform: steering ends and it eases to the middle.
    void TriggerEnter();

private:
    Engine::Ref<Player> _player;
};

} // namespace Orvane
