#pragma once

/// The base of the track objects that the runner takes or breaks: pickups and walls.

#include "gameplay/objects/ITriggerable.h"
#include "platform/scene/Component.h"

namespace Engine {
class ParticleSystem;
}

namespace Orvane {

class CollectableBase : public Engine::Component, public ITriggerable {
public:
    int impactValue = 5;
    Engine::Ref<Engine::GameObject> skin;
    Engine::Ref<Engine::ParticleSystem> collisionParticle;

    int ImpactValue() const override { return impactValue; }
    void TriggerEnter(CharacterBase& /*character*/) override {}
    void TriggerExit(CharacterBase& /*character*/) override {}
    void TriggerStay(CharacterBase& /*character*/) override {}
};

} // namespace Orvane
