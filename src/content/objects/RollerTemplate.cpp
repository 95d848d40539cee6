#include "content/objects/ObjectTuning.h"
#include "content/objects/Parts.h"
#include "content/objects/TrackObjects.h"
#include "gameplay/objects/RollerObstacle.h"
#include "platform/Physics.h"
#include "platform/math/Rotation.h"
#include "platform/render/Mesh.h"
#include "platform/render/Shapes.h"

namespace Orvane::Content {

using namespace Engine;

Template<RollerObstacle> RollerTemplate()
{
    return {
        "Roller", [](GameObject& root) -> RollerObstacle& {
            const RollerTuning& tuning = Tuning().roller;
            RollerObstacle& roller = root.AddComponent<RollerObstacle>();
            roller.rotateSpeed = tuning.rotateSpeed;
            roller.increaseAmount = tuning.increaseAmount;
            Parts::Trigger(root, {tuning.length, tuning.radius * 2, tuning.radius * 2 + 0.4f}, {0, tuning.radius, 0});

            // The drum and its spikes are one mesh; its own up axis, about which it turns, lies across the road.
            auto drum = std::make_shared<Mesh>();
            drum->Append(*Shapes::Cylinder(tuning.radius, tuning.length, tuning.color, 16));
            const Color steel{0.86f, 0.88f, 0.92f, 1};
            const Color band = Color::Rgb(0xF0544F);
            for (const float y : {-0.5f, 0.5f})
                drum->Append(*Shapes::Cylinder(tuning.radius * 1.04f, 0.12f, band, 16),
                             Compose({0, y * (tuning.length - 0.15f), 0}));
            constexpr int Rows = 5;
            constexpr int Around = 8;
            for (int row = 0; row < Rows; ++row) {
                const float y = (float(row) / float(Rows - 1) - 0.5f) * tuning.length * 0.8f;
                for (int i = 0; i < Around; ++i) {
                    // Each row turns half a step from the last, so that the spikes stand in a staggered pattern.
                    const float angle = (float(i) + (row % 2 ? 0.5f : 0.f)) * 360.f / float(Around);
                    const Quaternion out = AngleAxis(angle, Up) * AngleAxis(90, Right);
                    drum->Append(*Parts::Cone(0.16f, 0.45f, steel, 5),
                                 Compose(Vector3{0, y, 0} + out * Vector3{0, tuning.radius * 0.92f, 0}, out));
                }
            }
            GameObject& skin = Parts::Solid(root.GetTransform(), "Skin", drum, {0, tuning.radius + 0.1f, 0});
            skin.GetTransform().SetLocalEulerAngles({0, 0, 90});

            // What catches the runner: a hook on the drum's face, carried round as it turns.
            GameObject& hook = skin.CreateChild("Hook", {0, 0, -tuning.radius});
            auto& body = hook.AddComponent<RigidBody>();
            body.SetKinematic(true);
            hook.AddComponent<FixedJoint>();
            roller.skin = skin.GetTransform();
            return roller;
        }};
}

} // namespace Orvane::Content
