/*
 * Builds the spinning saw that stands across the road: a still root with the gameplay component, a
 * wide trigger and a dark slot, and a skin that carries the blade's mesh, its own trigger and two
 * endless tweens. The mesh is modelled lying flat, with its axle along y, and the skin is then
 * tipped upright. Sizes given on the skin therefore use the flat blade's axes, while its position
 * is still measured in the root's.
 */
#include "content/objects/ObjectLayers.h"
#include "content/objects/ObjectTuning.h"
#include "content/objects/Parts.h"
#include "content/objects/TrackObjects.h"
#include "gameplay/objects/SawObstacle.h"
#include "platform/Animation.h"
#include "platform/Physics.h"
#include "platform/math/Rotation.h"
#include "platform/render/Mesh.h"
#include "platform/render/Shapes.h"

namespace Orvane::Content {

using namespace Engine;

Template<SawObstacle> SawTemplate()
{
    return {"Saw", [](GameObject& root) -> SawObstacle& {
                const SawTuning& tuning = Tuning().saw;
                SawObstacle& saw = root.AddComponent<SawObstacle>();
                // Reaches 0.3 past the blade's faces, before and behind, and stands on the track.
                Parts::Trigger(root, {tuning.radius * 2, tuning.radius * 2, tuning.thickness + 0.6f},
                               {0, tuning.radius, 0});
                // Lies on the track from 0 to 0.08 high, and runs past the blade by a fifth of its
                // radius at either end.
                Parts::Solid(root.GetTransform(), "Slot",
                             Shapes::Box({tuning.radius * 2.4f, 0.08f, 0.5f}, Color::Black), {0, 0.04f, 0});

                // The blade stands across the road, facing the runner, and spins about its axle: a steel disc with a
                // ring of teeth round it and a red hub, in one mesh.
                auto mesh = std::make_shared<Mesh>();
                // The three discs get thicker as they get narrower, so the inner ones show on both
                // faces and are not buried in the outer one.
                mesh->Append(*Shapes::Cylinder(tuning.radius * 0.9f, tuning.thickness, tuning.color, 20));
                mesh->Append(*Shapes::Cylinder(
                    tuning.radius * 0.62f, tuning.thickness * 1.3f,
                    Color{tuning.color.r * 0.85f, tuning.color.g * 0.85f, tuning.color.b * 0.85f, 1}, 20));
                mesh->Append(
                    *Shapes::Cylinder(tuning.radius * 0.22f, tuning.thickness * 2.2f, Color::Rgb(0xE63946), 12));
                constexpr int Teeth = 14;
                for (int i = 0; i < Teeth; ++i) {
                    // Each tooth leans forward, the way the blade turns.
                    const Quaternion out =
                        AngleAxis(float(i) * 360.f / float(Teeth), Up) * AngleAxis(90, Right) * AngleAxis(25, Forward);
                    // The tooth's base is centred at 0.86 of the radius, inside the disc's rim at
                    // 0.9, so no gap shows. The scale acts on the cone's own z, which `out` lays
                    // along the axle, so the teeth thicken and thin with the blade.
                    mesh->Append(
                        *Parts::Cone(0.16f, 0.32f, tuning.color, 4),
                        Compose(out * Vector3{0, tuning.radius * 0.86f, 0}, out, Vector3{1, 1, tuning.thickness * 4}));
                }
                GameObject& skin = Parts::Solid(root.GetTransform(), "Skin", mesh, {0, tuning.radius, 0});
                // Tips the axle from upright to along the road, which turns the blade's flat face
                // to the runner.
                skin.GetTransform().SetLocalEulerAngles({90, 0, 0});
                skin.SetLayer(ObjectLayers::Debris);
                // It sways a little along its slot as it spins.
                auto& sweep = skin.AddComponent<TweenAnimation>();
                sweep.type = TweenAnimationType::LocalMove;
                sweep.endValue = {0.25f, 0, 0};
                sweep.isRelative = true;
                sweep.duration = 0.7f;
                sweep.ease = Ease::InOutSine;
                sweep.loops = Tween::Endless;
                sweep.loopType = LoopType::Yoyo;
                // The root's trigger stays still; this one sits on the skin and so follows the
                // sway. It is thin in y because y is the axle here.
                auto& blade = skin.AddComponent<BoxCollider>();
                blade.SetSize({tuning.radius * 2, tuning.thickness, tuning.radius * 2});
                blade.SetTrigger(true);
                auto& spin = skin.AddComponent<TweenAnimation>();
                spin.type = TweenAnimationType::LocalRotate;
                spin.endValue = {0, 360, 0};
                spin.isRelative = true;
                // Seconds for one turn: a speed of 720 degrees a second gives 0.5. The floor of 1
                // keeps a zero or negative speed from giving an endless or negative time.
                spin.duration = 360 / std::max(tuning.spinSpeed, 1.f);
                spin.ease = Ease::Linear;
                spin.loops = Tween::Endless;
                saw.skin = skin.GetTransform();
                return saw;
            }};
}

} // namespace Orvane::Content
