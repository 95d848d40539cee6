#pragma once

/// A runner level with fights: the player's body has a level bar, a ragdoll and an animator whose clips carry the
/// attack's hit frame and the push's fall, check of life and get-up; enemies and a boss stand on the track with bodies
/// of the same kind. Clip times are the fixture's own, so that tests can count on them.

#include "RunnerLevel.h"
#include "gameplay/enemies/Boss.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/objects/FinishPlatform.h"

#include <optional>

namespace Testing {

class CombatLevel : public RunnerLevel {
protected:
    static constexpr float AttackHit = 0.15f;
    static constexpr float AttackLength = 0.4f;
    static constexpr float PushFall = 0.1f;
    static constexpr float PushAliveCheck = 0.5f;
    static constexpr float PushGetUp = 1;
    static constexpr float PushLength = 1.2f;
    static constexpr float EnemyHit = 0.2f;
    static constexpr float EnemyAttackLength = 0.5f;
    static constexpr float FallDistance = 9;

    struct EnemySpot {
        float distance;
        float x;
        int health;
    };

    struct BossSpot {
        float distance;
        int health;
        /// The end of its flight lies this far beyond it, and its walls stand evenly between.
        float flight = 20;
        int walls = 0;
    };

    void SetUp() override;
    void DressPlayer(Engine::GameObject& root, Orvane::Player& player) override;

    /// A straight track of 300 along z, the enemies and the boss under the enemies' parent, and the level.
    Orvane::GameManager& BuildFightLevel(std::vector<EnemySpot> enemies, std::optional<BossSpot> boss = {});

    Orvane::Enemy& GetEnemy(std::size_t index) const { return *enemies.at(index); }
    Orvane::PlayerDeath& Death() const;
    Orvane::RagdollDeath& PlayerRagdoll() const;
    int Level() const;
    Engine::Animator& BodyAnimator() const;
    /// How many times the player has been knocked down.
    int pushes = 0;

    /// The results of the game, in the order they came.
    std::vector<Orvane::GameSystem::GameState> results;

    int startLevel = 1;
    /// Sees each enemy before it wakes.
    std::function<void(Orvane::Enemy&)> dressEnemy;
    std::vector<Engine::Ref<Orvane::Enemy>> enemies;
    Engine::Ref<Orvane::Boss> boss;
    Engine::Ref<Orvane::FinishPlatform> platform;
    /// How often each wall on the boss's way has tilted it.
    std::vector<std::shared_ptr<int>> wallBreaks;

private:
    Orvane::Enemy& MakeEnemy(Engine::GameObject& parent, const EnemySpot& spot);
    Orvane::Boss& MakeBoss(Engine::GameObject& parent, const BossSpot& spot);
    void MakeWall(Engine::GameObject& parent, float z);
};

/// A body of two limbs and a head, kinematic until its ragdoll takes over.
Engine::GameObject& AddRagdollBones(Engine::GameObject& parent, Orvane::RagdollDeath& ragdoll);

} // namespace Testing
