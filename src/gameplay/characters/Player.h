#pragma once

/// The runner that the finger controls.

#include "gameplay/characters/CharacterBase.h"

namespace Orvane {

class Player : public CharacterBase {
public:
    /// Sets the player up for the game manager's level: its track, its camera rig, its limits and its junctions.
    void Init(GameManager& gameManager);

    void InitAnimationEvent(std::function<void()> action, int attackType) override;
    Engine::Tween ShakeCam(float strength, float duration) override;

    /// Hands the touch of a track object to it, while the player is on the ground.
    void OnTriggerEnter(Engine::Collider& other) override;
};

} // namespace Orvane
