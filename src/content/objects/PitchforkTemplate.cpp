#include "content/objects/ObjectTuning.h"
#include "content/objects/Parts.h"
#include "content/objects/TrackObjects.h"
#include "gameplay/objects/PitchforkObstacle.h"
#include "platform/render/Shapes.h"

namespace Orvane::Content {

using namespace Engine;

Template<PitchforkObstacle> PitchforkTemplate(float x)
{
    return {"Pitchfork", [x](GameObject& root) -> PitchforkObstacle& {
                const PitchforkTuning& tuning = Tuning().pitchfork;
                // It waits just off the road, on the side nearer its x, with its tips toward the road.
                const float side = x >= 0 ? 1.f : -1.f;
                const float rest = side * (Tuning().roadWidth / 2 + 0.3f) - x;

                GameObject& skin = root.CreateChild("Skin", {rest, 0, 0});
                PitchforkObstacle& pitchfork = skin.AddComponent<PitchforkObstacle>();
                pitchfork.range = -rest;
                pitchfork.skin = skin.GetTransform();
                Parts::Trigger(skin, {tuning.tineLength, 1.4f, tuning.width}, {side * tuning.tineLength / 2, 1, 0});

                const Color wood{0.55f, 0.35f, 0.18f, 1};
                Parts::Solid(skin.GetTransform(), "Handle", Shapes::Box({3, 0.12f, 0.12f}, wood),
                             {side * (tuning.tineLength + 1.5f), 1, 0});
                Parts::Solid(skin.GetTransform(), "Bar", Shapes::Box({0.12f, 0.12f, tuning.width}, tuning.color),
                             {side * tuning.tineLength, 1, 0});
                for (const float z : {-tuning.width / 2, 0.f, tuning.width / 2})
                    Parts::Solid(skin.GetTransform(), "Tine",
                                 Shapes::Box({tuning.tineLength, 0.07f, 0.07f}, tuning.color),
                                 {side * tuning.tineLength / 2, 1, z});
                return pitchfork;
            }};
}

} // namespace Orvane::Content
