#pragma once

/// Throws confetti up the first time the player crosses the trigger beside it: the finish line, the boss's platform.

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Engine {
class ParticleSystem;
}

namespace Orvane::Content {

class ArrivalConfetti final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::ParticleSystem>> showers;

    void OnTriggerEnter(Engine::Collider& other) override;

private:
    bool _hasPlayed = false;
};

} // namespace Orvane::Content
