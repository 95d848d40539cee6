/*
 * Makes the templates for enemies and the boss: a template turns the root half round about y, adds
 * the gameplay component, sets its health and then hands root and component on to be dressed.
 */
#include "content/characters/EnemyTemplates.h"

#include "content/characters/CharacterBodies.h"

namespace Orvane::Content {

using namespace Engine;

namespace {

/// Enemies look back down the track, at the runner coming.
constexpr Vector3 FacingTheRunner{0, 180, 0};

} // namespace

Template<Enemy> EnemyTemplate(int health)
{
    // The lambda keeps its own copy of `health`, so the template can still be used after this call
    // has returned.
    return {"Enemy", [health](GameObject& root) -> Enemy& {
                root.GetTransform().SetLocalEulerAngles(FacingTheRunner);
                auto& enemy = root.AddComponent<Enemy>();
                enemy.health = health;
                DressEnemy(root, enemy);
                return enemy;
            }};
}

Template<Boss> BossTemplate(int health)
{
    return {"Boss", [health](GameObject& root) -> Boss& {
                root.GetTransform().SetLocalEulerAngles(FacingTheRunner);
                auto& boss = root.AddComponent<Boss>();
                boss.health = health;
                DressBoss(root, boss);
                return boss;
            }};
}

} // namespace Orvane::Content
