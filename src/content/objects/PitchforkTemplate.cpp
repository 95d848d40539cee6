#include "content/objects/ObjectTuning.h"
#include "content/objects/Parts.h"
#include "content/objects/TrackObjects.h"
#include "gameplay/objects/PitchforkObstacle.h"
#include "platform/math/Rotation.h"
#include "platform/render/Mesh.h"
#include "platform/render/Shapes.h"

namespace Orvane::Content {

using namespace Engine;

Template<PitchforkObstacle> PitchforkTemplate(float x)
{
    return {
        "Pitchfork", [x](GameObject& root) -> PitchforkObstacle& {
            const PitchforkTuning& tuning = Tuning().pitchfork;
            // It waits just off the road, on the side nearer its x, with its tips toward the road.
            const float side = x >= 0 ? 1.f : -1.f;
            const float rest = side * (Tuning().roadWidth / 2 + 0.3f) - x;

            GameObject& skin = root.CreateChild("Skin", {rest, 0, 0});
            PitchforkObstacle& pitchfork = skin.AddComponent<PitchforkObstacle>();
            pitchfork.range = -rest;
            pitchfork.skin = skin.GetTransform();
            Parts::Trigger(skin, {tuning.tineLength, 1.4f, tuning.width}, {side * tuning.tineLength / 2, 1, 0});

            // The fork is one mesh: a handle in two woods, a cross bar, and three tines that end in points.
            const Color wood{0.55f, 0.35f, 0.18f, 1};
            const Color band{0.8f, 0.2f, 0.2f, 1};
            const Quaternion along = AngleAxis(side > 0 ? 90.f : -90.f, Forward);
            auto fork = std::make_shared<Mesh>();
            for (int i = 0; i < 3; ++i)
                fork->Append(*Shapes::Cylinder(0.09f, 1, i % 2 ? band : wood, 8),
                             Compose({side * (tuning.tineLength + 0.5f + float(i)), 1, 0}, along));
            fork->Append(*Shapes::Box({0.14f, 0.14f, tuning.width + 0.14f}, tuning.color),
                         Compose({side * tuning.tineLength, 1, 0}));
            const float tine = tuning.tineLength - 0.3f;
            for (const float z : {-tuning.width / 2, 0.f, tuning.width / 2}) {
                fork->Append(*Shapes::Cylinder(0.05f, tine, tuning.color, 6),
                             Compose({side * (0.3f + tine / 2), 1, z}, along));
                fork->Append(*Parts::Cone(0.08f, 0.3f, tuning.color, 6), Compose({side * 0.3f, 1, z}, along));
            }
            Parts::Solid(skin.GetTransform(), "Fork", fork, {0, 0, 0});

            // The block it shoots out of, beside the road, in warning stripes.
            auto block = std::make_shared<Mesh>();
            for (int i = 0; i < 5; ++i)
                block->Append(*Shapes::Box({1.4f, 0.32f, 1.1f}, i % 2 ? Color::Rgb(0x2B2D42) : Color::Rgb(0xFFC300)),
                              Compose({0, 0.16f + 0.32f * float(i), 0}));
            Parts::Solid(root.GetTransform(), "Block", block, {rest + side * (tuning.tineLength + 1.8f), -0.45f, 0});
            return pitchfork;
        }};
}

} // namespace Orvane::Content
