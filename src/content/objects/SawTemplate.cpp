#include "content/objects/ObjectLayers.h"
#include "content/objects/ObjectTuning.h"
#include "content/objects/Parts.h"
#include "content/objects/TrackObjects.h"
#include "gameplay/objects/SawObstacle.h"
#include "platform/Animation.h"
#include "platform/Physics.h"
#include "platform/render/Shapes.h"

namespace Orvane::Content {

using namespace Engine;

Template<SawObstacle> SawTemplate()
{
    return {"Saw", [](GameObject& root) -> SawObstacle& {
                const SawTuning& tuning = Tuning().saw;
                SawObstacle& saw = root.AddComponent<SawObstacle>();
                Parts::Trigger(root, {tuning.radius * 2, tuning.radius * 2, tuning.thickness + 0.6f},
                               {0, tuning.radius, 0});
                Parts::Solid(root.GetTransform(), "Slot",
                             Shapes::Box({tuning.radius * 2.4f, 0.08f, 0.5f}, Color::Black), {0, 0.04f, 0});

                // The blade stands across the road, facing the runner, and spins about its axle.
                GameObject& skin = Parts::Solid(root.GetTransform(), "Skin",
                                                Shapes::Cylinder(tuning.radius, tuning.thickness, tuning.color, 24),
                                                {0, tuning.radius, 0});
                skin.GetTransform().SetLocalEulerAngles({90, 0, 0});
                skin.SetLayer(ObjectLayers::Debris);
                for (int i = 0; i < 4; ++i) {
                    GameObject& tooth = Parts::Solid(
                        skin.GetTransform(), "Tooth",
                        Shapes::Box({tuning.radius * 2.2f, tuning.thickness * 0.8f, 0.18f}, tuning.color), {0, 0, 0});
                    tooth.GetTransform().SetLocalEulerAngles({0, float(i) * 45, 0});
                }
                auto& blade = skin.AddComponent<BoxCollider>();
                blade.SetSize({tuning.radius * 2, tuning.thickness, tuning.radius * 2});
                blade.SetTrigger(true);
                auto& spin = skin.AddComponent<TweenAnimation>();
                spin.type = TweenAnimationType::LocalRotate;
                spin.endValue = {0, 360, 0};
                spin.isRelative = true;
                spin.duration = 360 / std::max(tuning.spinSpeed, 1.f);
                spin.ease = Ease::Linear;
                spin.loops = Tween::Endless;
                saw.skin = skin.GetTransform();
                return saw;
            }};
}

} // namespace Orvane::Content
