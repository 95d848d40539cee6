#pragma once

/// The base of the track objects that harm the runner: saws, rollers, pitchforks and cracks.

#include "gameplay/objects/ITriggerable.h"
#include "platform/scene/Component.h"

namespace Engine {
class ParticleSystem;
}

namespace Orvane {

class ObstacleBase : public Engine::Component, public ITriggerable {
public:
    int impactValue = 0;
    Engine::Ref<Engine::ParticleSystem> collisionParticle;
    /// The visible, moving part.
    Engine::Ref<Engine::Transform> skin;

    int ImpactValue() const override { return -impactValue; }
    void TriggerEnter(CharacterBase& /*character*/) override {}
    void TriggerExit(CharacterBase& /*character*/) override {}
    void TriggerStay(CharacterBase& /*character*/) override {}
};

} // namespace Orvane
