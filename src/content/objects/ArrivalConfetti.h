#pragma once

/// Throws confetti up the first time the player crosses the trigger beside it, as at the finish line; or, where the
/// crossing is no arrival yet, as at the boss's platform, whose fight may still push the runner back, once the game is
/// won.

#include "levels/game/GameState.h"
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
    bool waitsForWin = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void OnGameStateChanged(GameSystem::GameState state);
    void Play();

    bool _hasPlayed = false;
};

} // namespace Orvane::Content
