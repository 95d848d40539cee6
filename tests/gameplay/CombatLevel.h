#pragma once

/// A runner level with fights, on the game's own bodies: the runner is dressed as the game dresses it, and enemies
/// and a boss on its platform stand on a straight track from their templates. Clip times come from the clips.

#include "RunnerLevel.h"
#include "content/characters/BodyClips.h"
#include "gameplay/enemies/Boss.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/objects/FinishPlatform.h"

#include <optional>

namespace Testing {

class CombatLevel : public RunnerLevel {
protected:
    static constexpr float AttackHit = Orvane::Content::BodyClips::AttackHit;
    static constexpr float PushFall = Orvane::Content::BodyClips::PushFall;
    static constexpr float PushAliveCheck = Orvane::Content::BodyClips::PushAliveCheck;

    struct EnemySpot {
        float distance;
        float x;
        int health;
    };

    struct BossSpot {
        /// Where its platform begins.
        float distance;
        int health;
        int walls = 0;
    };

    void DressPlayer(Engine::GameObject& root, Orvane::Player& player) override;

    /// A straight track of 300 along z, the enemies and the boss under the enemies' parent, and the level.
    Orvane::GameManager& BuildFightLevel(std::vector<EnemySpot> enemies, std::optional<BossSpot> boss = {});

    Orvane::Enemy& GetEnemy(std::size_t index) const { return *enemies.at(index); }
    Orvane::PlayerDeath& Death() const;
    Orvane::RagdollDeath& PlayerRagdoll() const;
    int Level() const;
    Engine::Animator& BodyAnimator() const;
    static float FallDistance();

    int startLevel = 1;
    /// Sees each enemy before it wakes.
    std::function<void(Orvane::Enemy&)> dressEnemy;
    /// How many times the player has been knocked down.
    int pushes = 0;
    /// The results of the game, in the order they came.
    std::vector<Orvane::GameSystem::GameState> results;

    std::vector<Engine::Ref<Orvane::Enemy>> enemies;
    Engine::Ref<Orvane::Boss> boss;
    Engine::Ref<Orvane::FinishPlatform> platform;
};

} // namespace Testing
