#include "content/characters/EnemyLook.h"

#include "content/characters/Devil.h"
#include "content/characters/Face.h"
#include "content/characters/Skeleton.h"

#include <algorithm>

namespace Orvane::Content::EnemyLook {

using namespace Engine;

std::shared_ptr<Mesh> Body(const Skeleton& skeleton, float size, const EnemyStep& look)
{
    Devil devil;
    devil.body = look.body;
    devil.belly = look.belly;
    devil.horns = look.horns;
    // Slight when weak, stocky when strong, by the same steps as the horns.
    devil.menace = std::clamp((look.horns - 0.6f) / 0.8f, 0.f, 1.f);
    devil.torso = Vector3{0.27f + 0.05f * devil.menace, 0.28f, 0.24f + 0.02f * devil.menace};
    devil.limbs = 0.9f + 0.2f * devil.menace;
    const auto build = [&](float blink) {
        RoundedMesh mesh(skeleton.boneToBody, size);
        return AddDevil(mesh, devil, blink).Build("Enemy Body");
    };
    std::shared_ptr<Mesh> body = build(0);
    AddExpression(*body, "Blink", *build(1));
    return body;
}

} // namespace Orvane::Content::EnemyLook
