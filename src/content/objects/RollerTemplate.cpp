#include "content/objects/ObjectTuning.h"
#include "content/objects/Parts.h"
#include "content/objects/TrackObjects.h"
#include "gameplay/objects/RollerObstacle.h"
#include "platform/Physics.h"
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

            // The drum lies across the road: its own up axis, about which it turns, points along x.
            GameObject& skin =
                Parts::Solid(root.GetTransform(), "Skin",
                             Shapes::Cylinder(tuning.radius, tuning.length, tuning.color, 20), {0, tuning.radius, 0});
            skin.GetTransform().SetLocalEulerAngles({0, 0, 90});
            for (int i = 0; i < 6; ++i) {
                GameObject& spike = Parts::Solid(
                    skin.GetTransform(), "Spike",
                    Shapes::Box({0.18f, tuning.length * 0.9f, tuning.radius * 2.5f}, Color{0.85f, 0.85f, 0.9f, 1}),
                    {0, 0, 0});
                spike.GetTransform().SetLocalEulerAngles({0, float(i) * 30, 0});
            }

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
