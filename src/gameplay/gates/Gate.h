#pragma once

/// A door across the road with a signed value on it. The first gate of a group that the runner passes adds its value
/// to the runner's level and fades out, and the rest of its group stop reacting, so a group counts once.

#include "gameplay/objects/ITriggerable.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace Engine {
class Material;
class MeshRenderer;
class ParticleSystem;
class TextMesh;
} // namespace Engine

namespace Orvane {

class Gate final : public Engine::Component, public ITriggerable {
public:
    int impactValue = 0;
    Engine::Ref<Engine::TextMesh> title;
    Engine::Ref<Engine::MeshRenderer> gateMesh;
    /// The door's material once it has been passed.
    std::shared_ptr<Engine::Material> gateMeshTransparent;
    std::vector<Engine::Ref<Engine::ParticleSystem>> gateParticles;
    /// Whether a touch still counts.
    bool collidable = true;
    /// The gate's group, itself included: the gates under its parent's parent.
    std::vector<Engine::Ref<Gate>> gates;

    int ImpactValue() const override { return impactValue; }
    void TriggerEnter(CharacterBase& character) override;
    void TriggerExit(CharacterBase& /*character*/) override {}
    void TriggerStay(CharacterBase& /*character*/) override {}

    void Start() override;

private:
    void FadeDoor();
};

} // namespace Orvane
