/*
 * Builds the fight levels that the boss, death and enemy tests share, and gives short access to
 * the player's parts. Tests first set startLevel and dressEnemy, then call BuildFightLevel,
 * because both are read while the level is being built. From then on, results collects wins and
 * failures from the game service, and a component on the player adds to pushes.
 */
#include "CombatLevel.h"

#include "content/characters/CharacterBodies.h"
#include "content/characters/CharacterTuning.h"
#include "content/characters/EnemyTemplates.h"
#include "content/objects/TrackObjects.h"
#include "gameplay/bars/ProgressBarBase.h"
#include "gameplay/deaths/PlayerDeath.h"
#include "gameplay/deaths/RagdollDeath.h"
#include "platform/Animation.h"
#include "platform/Physics.h"

namespace Testing {

using namespace Orvane;
using GameSystem::GameState;

namespace {

/// Counts the pushes of the player, by the frames in which it goes down.
class PushCounter final : public Component {
public:
    static constexpr int ExecutionOrder = 100;

    void LateUpdate() override
    {
        // Counts the change from standing to down, not the frames spent down. A player lying for
        // thirty frames adds one, and another push before it is up again adds nothing.
        const bool isDown = !GetComponent<PlayerDeath>()->isPlayerOnGround;
        if (isDown && !_wasDown)
            ++*count;
        _wasDown = isDown;
    }

    // Points at the fixture's counter and does not own it. It must be set before the first
    // LateUpdate, which writes through it unchecked.
    int* count = nullptr;

private:
    bool _wasDown = false;
};

/// On the track, which runs straight along z from the origin.
template <class T>
T& Place(const Template<T>& made, Transform& parent, float distance, float x = 0)
{
    return made.Instantiate(parent, [&](GameObject& root) { root.GetTransform().SetPosition({x, 0, distance}); });
}

} // namespace

void CombatLevel::DressPlayer(GameObject& root, Player& player)
{
    player.characterStartLevel = startLevel;
    root.AddComponent<RigidBody>().SetKinematic(true);
    root.AddComponent<PushCounter>().count = &pushes;
    Content::DressRunner(root, player);
}

GameManager& CombatLevel::BuildFightLevel(std::vector<EnemySpot> spots, std::optional<BossSpot> bossSpot)
{
    GameObject& floor = NewObject("Floor");
    floor.GetTransform().SetPosition({0, -0.5f, 150});
    // One unit high and centred at -0.5, so its top lies at height 0. Its length of 400 around z
    // 150 reaches from -50 to 350, past both ends of the track.
    floor.AddComponent<BoxCollider>().SetSize({40, 1, 400});
    gameService->OnGameStateChanged.Subscribe(floor, [this](GameState state) {
        if (state == GameState::Won || state == GameState::Failed)
            results.push_back(state);
    });

    AddTrack("Main", {{0, 0}, {0, 300}});
    return BuildLevel([&](GameManager& manager) {
        Transform& parent = manager.GetGameObject().CreateChild("Enemies").GetTransform();
        manager.enemiesParent = parent;
        for (const EnemySpot& spot : spots) {
            // Enemies are stored in the order of the spots, which is the index GetEnemy takes.
            Enemy& enemy = Place(Content::EnemyTemplate(spot.health), parent, spot.distance, spot.x);
            if (dressEnemy)
                dressEnemy(enemy);
            enemies.emplace_back(enemy);
        }
        // Without a boss spot, boss and platform stay null.
        if (!bossSpot)
            return;
        platform = Place(Content::BossPlatformTemplate(bossSpot->walls), manager.GetTransform(), bossSpot->distance);
        // The boss stands BossDistance beyond the start of its platform, so its own z is larger
        // than the spot's distance.
        boss = Place(Content::BossTemplate(bossSpot->health), parent, bossSpot->distance + Content::BossDistance());
    });
}

PlayerDeath& CombatLevel::Death() const
{
    return *GetPlayer().playerDeath();
}

RagdollDeath& CombatLevel::PlayerRagdoll() const
{
    return *GetPlayer().GetComponent<RagdollDeath>();
}

int CombatLevel::Level() const
{
    return GetPlayer().progressBarBase()->currentProgressBarValue();
}

Animator& CombatLevel::BodyAnimator() const
{
    return *GetPlayer().GetComponentInChildren<Animator>();
}

float CombatLevel::FallDistance()
{
    return Content::Characters().runner.fallDistance;
}

} // namespace Testing
