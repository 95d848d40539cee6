#include "content/objects/ObjectTuning.h"
#include "content/objects/Parts.h"
#include "content/objects/TrackObjects.h"
#include "gameplay/objects/CrackObstacle.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shapes.h"

namespace Orvane::Content {

using namespace Engine;

Template<CrackObstacle> CrackTemplate()
{
    return {"Crack", [](GameObject& root) -> CrackObstacle& {
                const CrackTuning& tuning = Tuning().crack;
                CrackObstacle& crack = root.AddComponent<CrackObstacle>();
                Parts::Trigger(root, {tuning.size.x, 1, tuning.size.y}, {0, 0.5f, 0});
                Parts::Solid(root.GetTransform(), "Hole",
                             Shapes::Box({tuning.size.x, 0.04f, tuning.size.y}, tuning.color), {0, 0.02f, 0});
                for (const float side : {-1.f, 1.f})
                    Parts::Solid(root.GetTransform(), "Edge",
                                 Shapes::Box({tuning.size.x + 0.3f, 0.08f, 0.15f}, Color{0.35f, 0.2f, 0.1f, 1}),
                                 {0, 0.04f, side * tuning.size.y / 2});

                // Below the floor until a fall, when it shoots up out of the crack.
                const auto fire = std::make_shared<Material>(MaterialKind::Additive, tuning.flameColor);
                GameObject& flame =
                    Parts::Solid(root.GetTransform(), "Flame",
                                 Shapes::Cylinder(tuning.size.x * 0.35f, 3, tuning.flameColor, 12), {0, -5, 0}, fire);
                ParticleSystem& sparks = Parts::Glow(flame.GetTransform(), "Sparks", tuning.flameColor, 40, 3, 0.3f);
                sparks.shape = EmitShape::Cone;
                sparks.GetTransform().SetLocalEulerAngles({-90, 0, 0});
                flame.SetActive(false);
                crack.flameTrans = flame.GetTransform();
                return crack;
            }};
}

} // namespace Orvane::Content
