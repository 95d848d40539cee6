#include "content/objects/ObjectTuning.h"
#include "content/objects/Parts.h"
#include "content/objects/TrackObjects.h"
#include "gameplay/objects/CrackObstacle.h"
#include "platform/math/Rotation.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shapes.h"

namespace Orvane::Content {

using namespace Engine;

namespace {

/// A tongue of fire: a tall cone with a shorter, yellower one inside it, which the light adds up to a hot core.
std::shared_ptr<Mesh> FlameMesh(const CrackTuning& tuning)
{
    const float radius = tuning.size.x * 0.5f;
    auto flame = std::make_shared<Mesh>();
    flame->Append(*Parts::Cone(radius, 4.4f, tuning.flameColor, 9), Compose({0, -1.5f, 0}));
    flame->Append(*Parts::Cone(radius * 0.6f, 3.f, Color::Rgb(0xFFD23F), 9), Compose({0, -1.5f, 0}));
    flame->Append(*Parts::Cone(radius * 0.5f, 1.6f, tuning.flameColor, 7),
                  Compose({radius * 0.7f, -1.5f, 0.1f}, AngleAxis(12, Forward)));
    flame->Append(*Parts::Cone(radius * 0.45f, 1.4f, tuning.flameColor, 7),
                  Compose({-radius * 0.65f, -1.5f, -0.1f}, AngleAxis(-14, Forward)));
    return flame;
}

} // namespace

Template<CrackObstacle> CrackTemplate()
{
    return {"Crack", [](GameObject& root) -> CrackObstacle& {
                const CrackTuning& tuning = Tuning().crack;
                CrackObstacle& crack = root.AddComponent<CrackObstacle>();
                Parts::Trigger(root, {tuning.size.x, 1, tuning.size.y}, {0, 0.5f, 0});
                // A jagged hole with a rim that glows from the fire below, and embers drifting up out of it.
                const auto glowing = std::make_shared<Material>(MaterialKind::Unlit);
                auto rim = std::make_shared<Mesh>();
                auto hole = std::make_shared<Mesh>();
                constexpr int Pieces = 5;
                for (int i = 0; i < Pieces; ++i) {
                    const float t = (float(i) + 0.5f) / float(Pieces) - 0.5f;
                    // Each piece leans and narrows a little, so that the whole reads as a crack, not a box.
                    const float across = tuning.size.x * (i % 2 ? 0.85f : 1.f);
                    const float along = tuning.size.y / float(Pieces) * 1.35f;
                    const Matrix4 place =
                        Compose({(i % 2 ? 0.15f : -0.12f), 0, t * tuning.size.y}, AngleAxis(i % 2 ? 9.f : -7.f, Up));
                    rim->Append(*Shapes::Box({across + 0.35f, 0.03f, along + 0.3f}, tuning.flameColor), place);
                    hole->Append(*Shapes::Box({across, 0.04f, along}, tuning.color), place);
                }
                Parts::Solid(root.GetTransform(), "Rim", rim, {0, 0.012f, 0}, glowing);
                Parts::Solid(root.GetTransform(), "Hole", hole, {0, 0.025f, 0}, glowing);
                ParticleSystem& embers = Parts::Glow(root.GetTransform(), "Embers", tuning.flameColor, 8, 1.2f, 0.16f);
                embers.shape = EmitShape::Cone;
                embers.shapeAngle = 10;
                embers.shapeRadius = tuning.size.x * 0.4f;
                embers.GetTransform().SetLocalEulerAngles({-90, 0, 0});
                embers.gravityModifier = -0.1f;

                // Below the floor until a fall, when it shoots up out of the crack.
                const auto fire = std::make_shared<Material>(MaterialKind::Additive, tuning.flameColor);
                GameObject& flame = Parts::Solid(root.GetTransform(), "Flame", FlameMesh(tuning), {0, -5, 0}, fire);
                ParticleSystem& sparks = Parts::Glow(flame.GetTransform(), "Sparks", tuning.flameColor, 40, 3, 0.3f);
                sparks.shape = EmitShape::Cone;
                sparks.GetTransform().SetLocalEulerAngles({-90, 0, 0});
                flame.SetActive(false);
                crack.flameTrans = flame.GetTransform();
                return crack;
            }};
}

} // namespace Orvane::Content
