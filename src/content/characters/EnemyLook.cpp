/*
 * Turns an enemy's look into a Devil and builds its meshes: a full one with a "Blink" expression,
 * and a coarser one for the distance. Both go through DevilOf, so colours and proportions agree
 * when one replaces the other.
 */
#include "content/characters/EnemyLook.h"

#include "content/characters/Devil.h"
#include "content/characters/Face.h"
#include "content/characters/Skeleton.h"

#include <algorithm>

namespace Orvane::Content::EnemyLook {

using namespace Engine;

namespace {

Devil DevilOf(const EnemyStep& look)
{
    Devil devil;
    devil.body = look.body;
    devil.belly = look.belly;
    devil.horns = look.horns;
    // Slight when weak, stocky when strong, by the same steps as the horns.
    devil.menace = std::clamp((look.horns - 0.6f) / 0.8f, 0.f, 1.f);
    // Menace goes from 0 at horns of 0.6 to 1 at 1.4 and is held there beyond: horns of 1.2 give
    // 0.75, so a torso radius of 0.3075 across.
    devil.torso = Vector3{0.27f + 0.05f * devil.menace, 0.28f, 0.24f + 0.02f * devil.menace};
    devil.limbs = 0.9f + 0.2f * devil.menace;
    return devil;
}

} // namespace

std::shared_ptr<Mesh> Body(const Skeleton& skeleton, float size, const EnemyStep& look)
{
    const Devil devil = DevilOf(look);
    const auto build = [&](float blink) {
        RoundedMesh mesh(skeleton.boneToBody, size);
        return AddDevil(mesh, devil, blink).Build("Enemy Body");
    };
    std::shared_ptr<Mesh> body = build(0);
    AddExpression(*body, "Blink", *build(1));
    return body;
}

std::shared_ptr<Mesh> DistantBody(const Skeleton& skeleton, float size, const EnemyStep& look)
{
    RoundedMesh mesh(skeleton.boneToBody, size);
    // Must come before AddDevil, which adds the shapes it applies to.
    mesh.SetDetail(0.5f);
    return AddDevil(mesh, DevilOf(look), 0).Build("Distant Enemy Body");
}

} // namespace Orvane::Content::EnemyLook
