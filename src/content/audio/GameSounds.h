#pragma once

/// Makes a played level heard. The gameplay raises no events for its moments, so this watches what it changes: the
/// gates and pickups that stop counting, the enemies that fall, the walls that break, the boss that lands and the
/// player's body that goes down or dies, and the game's state for the result; each change plays its effect once. While
/// a result is heard the music steps back, and the fail menu has the calmer track.

#include "levels/game/GameState.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {
class AudioMixerSnapshot;
}

namespace Orvane {
class BibleCollectable;
class Boss;
class EnemyBase;
class Gate;
class PlayerDeath;
class Wall;
} // namespace Orvane

namespace Orvane::Content {

class GameSounds final : public Engine::Component {
public:
    void Start() override;
    void LateUpdate() override;

private:
    /// A target and what was last read of it.
    template <class T>
    struct Watched {
        Engine::Ref<T> target;
        bool was = false;
    };

    void OnGameStateChanged(GameSystem::GameState state);
    /// Takes what the level holds now as where each change starts from.
    void Watch();
    void HearGates();

    static void Play(std::string_view name);
    static void Transition(Engine::AudioMixerSnapshot& snapshot, float seconds);
    /// Seconds that the effect lasts, or 0 when there is none.
    static double LengthOf(std::string_view name);

    GameSystem::GameState _state = GameSystem::GameState::Ready;
    std::vector<Watched<Gate>> _gates;
    std::vector<Watched<BibleCollectable>> _pickups;
    std::vector<Watched<EnemyBase>> _enemies;
    std::vector<Watched<Wall>> _walls;
    std::vector<Watched<Boss>> _bosses;
    Watched<PlayerDeath> _pushed; ///< Standing.
    Watched<PlayerDeath> _died;
    /// When the music comes back from the result's step back, while it is stepped back.
    std::optional<double> _musicReturnsAt;
};

} // namespace Orvane::Content
