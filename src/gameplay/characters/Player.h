#pragma once

/// The runner that the finger controls. It fights by a ray ahead of it at every physics step: an enemy whose health
/// is no more than the player's level is struck, and falls on the attack clip's hit frame. It hands its contacts to
/// the track objects while it is on the ground.

#include "gameplay/Layers.h"
#include "gameplay/characters/CharacterBase.h"

namespace Orvane {

class AnimationEventBase;

namespace CameraSystem {
class CameraService;
}

class Player : public CharacterBase {
public:
    float rayLength = 5;
    Engine::Sequence whileCharacterChangeTurnSequence;
    Engine::Sequence skinScaleSequence;
    Engine::LayerMask rayLayer = Engine::MaskOf(Layers::Enemies);

    /// Sets the player up for the game manager's level: its look for its start level, its track, its camera rig, its
    /// limits and its junctions.
    void Init(GameManager& gameManager);

    /// Makes the attack of this type, whose hit frame runs `action`. A player who is dead or knocked down strikes
    /// nothing.
    void InitAnimationEvent(std::function<void()> action, int attackType) override;
    /// Shakes the live virtual camera.
    Engine::Tween ShakeCam(float strength, float duration) override;

    /// Takes the steering away and brings the runner to the middle of the road.
    void MoveToCenter();
    void OnLevelStart();

    void FixedUpdate() override;
    /// Hands the touch of a track object to it, while the player is on the ground.
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Ref<AnimationEventBase> animationEventBase();

private:
    /// Whether the player stands and lives, and may strike.
    bool CanStrike();
    void AttackTest();

    Engine::Ref<AnimationEventBase> _animationEventBase;
    Engine::Ref<CameraSystem::CameraService> _cameraService;
};

} // namespace Orvane
