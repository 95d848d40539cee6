/*
 * Builds a row of gates across the road, one for each value, under a root that carries the
 * GateSetValue. The road is cut into equal slots; each slot gets a gate, each boundary between two
 * slots a divider with a trigger, and each road edge a plain post. Sizes and colours come from the
 * shared tuning, while the values and the shuffle flag come from the caller. The nesting of root,
 * slot and gate matters, because gates find their group through it.
 */
#include "content/objects/ObjectTuning.h"
#include "content/objects/Parts.h"
#include "content/objects/TrackObjects.h"
#include "gameplay/gates/Gate.h"
#include "gameplay/gates/GateBlock.h"
#include "gameplay/gates/GateSetValue.h"
#include "platform/Physics.h"
#include "platform/math/Rotation.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shapes.h"
#include "platform/render/TextMesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Orvane::Content {

using namespace Engine;

namespace {

/// A pane of glass with two bright streaks across it, the way glass catches the light; the material tints it.
std::shared_ptr<Mesh> DoorMesh(float width, float height)
{
    auto door = std::make_shared<Mesh>();
    door->Append(*Shapes::Box({width, height, 0.05f}, Color{0.8f, 0.8f, 0.8f, 1}));
    // The angle of the pane's diagonal from the vertical, cut to 60%. A pane 3.7 wide and 3 high
    // gives about 51 degrees, so the streaks lean by about 31.
    const float lean = std::atan2(width, height) * RadiansToDegrees * 0.6f;
    for (const auto& [x, thickness] : {std::pair{-0.18f, 0.28f}, std::pair{0.12f, 0.1f}}) {
        // At this depth the back of a streak just meets the front face of the pane, so the two
        // don't cut into each other.
        door->Append(*Shapes::Box({thickness * width, height * 0.9f, 0.02f}, Color::White),
                     Compose({x * width, 0, -0.035f}, AngleAxis(lean, Forward)));
    }
    return door;
}

// Builds one gate below its slot and hands the Gate component the parts it refers to: door
// renderer, second material, title and particles. A value of zero takes the positive colour.
void BuildGate(Transform& slot, int value, float width)
{
    const GateTuning& tuning = Tuning().gates;
    const Color color = value >= 0 ? tuning.positiveColor : tuning.negativeColor;

    GameObject& object = slot.GetGameObject().CreateChild("Gate");
    Gate& gate = object.AddComponent<Gate>();
    gate.impactValue = value;
    Parts::Trigger(object, {width, tuning.height, tuning.depth + 0.4f}, {0, tuning.height / 2, 0});

    GameObject& door = Parts::Solid(object.GetTransform(), "Door", DoorMesh(width, tuning.height),
                                    {0, tuning.height / 2, 0}, Parts::Transparent(color.WithAlpha(tuning.doorAlpha)));
    gate.gateMesh = door.GetComponent<MeshRenderer>();
    // A second material rather than the door's own, since Transparent makes a new one on each
    // call. Changing one leaves the other as it was.
    gate.gateMeshTransparent = Parts::Transparent(color.WithAlpha(tuning.doorAlpha));
    gate.title =
        Parts::Label(object.GetTransform(), "Title", "", tuning.titleSize, {0, tuning.height * 0.62f, -tuning.depth});

    // A bar across the top in the door's colour, brighter than the glass, so that the colour reads from afar.
    const Color bright{std::min(color.r * 1.1f, 1.f), std::min(color.g * 1.1f, 1.f), std::min(color.b * 1.1f, 1.f), 1};
    // The bar's lower edge dips 0.005 below the top of the pane, so no gap shows between them.
    Parts::Solid(object.GetTransform(), "Header", Shapes::Box({width, 0.35f, 0.35f}, bright),
                 {0, tuning.height + 0.17f, 0});

    ParticleSystem& sparkle = Parts::Glow(object.GetTransform(), "Sparkle", color, 12, 0.6f, 0.18f);
    sparkle.GetTransform().SetLocalPosition({0, tuning.height / 2, 0});
    sparkle.shapeRadius = width / 3;
    gate.gateParticles = {sparkle};
}

/// A white post with a ball on top, standing from its middle.
std::shared_ptr<Mesh> Post(const GateTuning& tuning)
{
    auto post = std::make_shared<Mesh>();
    const Color white{0.97f, 0.97f, 1, 1};
    // The shaft is 0.35 longer than the gate is high and raised by 0.17, so its foot stays at the
    // bottom when the caller places the post at half the gate height.
    post->Append(*Shapes::Cylinder(tuning.dividerWidth * 0.7f, tuning.height + 0.35f, white, 10),
                 Compose({0, 0.17f, 0}));
    post->Append(*Shapes::Sphere(tuning.dividerWidth * 1.1f, white, 10), Compose({0, tuning.height / 2 + 0.45f, 0}));
    return post;
}

// Places a post at x and gives its GateBlock the range from left to right, which the caller sets
// to the centres of the two neighbouring gates.
void BuildDivider(Transform& dividers, float x, float left, float right)
{
    const GateTuning& tuning = Tuning().gates;
    GameObject& post = Parts::Solid(dividers, "Divider", Post(tuning), {x, tuning.height / 2, 0});
    GateBlock& block = post.AddComponent<GateBlock>();
    block.minOffsetX = left;
    block.maxOffsetX = right;
    // The post's origin is already at half height, so this trigger needs no upward offset, unlike
    // the gate's.
    Parts::Trigger(post, {tuning.dividerWidth, tuning.height, tuning.depth + 0.4f}, {0, 0, 0});
}

} // namespace

// The values are moved into the function object and only read there, so building from the template
// doesn't use them up.
Template<GateSetValue> GatesTemplate(std::vector<int> values, bool shuffle)
{
    return {"Gates", [values = std::move(values), shuffle](GameObject& root) -> GateSetValue& {
                const float roadWidth = Tuning().roadWidth;
                const GateTuning& tuning = Tuning().gates;
                GateSetValue& group = root.AddComponent<GateSetValue>();
                group.shuffleActive = shuffle;
                group.transparentMaterial = Parts::Transparent(Color::White.WithAlpha(0.2f));

                // At least 1, so that an empty list doesn't divide by zero. The loops go by the
                // real size, so an empty list yields just the two edge posts.
                const int count = std::max(int(values.size()), 1);
                const float width = roadWidth / float(count);
                // The middle of slot i: a road of 8 with two gates has slots 4 wide, centred at -2
                // and 2.
                const auto centre = [&](int i) { return -roadWidth / 2 + width * (float(i) + 0.5f); };
                // A gate lies two levels below its group, which is how a gate finds the others of its group.
                for (int i = 0; i < int(values.size()); ++i) {
                    GameObject& slot = root.CreateChild("Slot " + std::to_string(i), {centre(i), 0, 0});
                    // The gate gives up one divider width, half on each side, which leaves room
                    // for the posts.
                    BuildGate(slot.GetTransform(), values[std::size_t(i)], width - tuning.dividerWidth);
                }

                Transform& dividers = root.CreateChild("Dividers").GetTransform();
                // One divider fewer than gates. For two gates on a road of 8 it stands at 0, with
                // a range from -2 to 2.
                for (int i = 0; i + 1 < int(values.size()); ++i)
                    BuildDivider(dividers, centre(i) + width / 2, centre(i), centre(i + 1));
                // Edge posts are only drawn: they get neither a trigger nor a GateBlock.
                for (const float edge : {-roadWidth / 2, roadWidth / 2})
                    Parts::Solid(dividers, "Edge", Post(tuning), {edge, tuning.height / 2, 0});
                return group;
            }};
}

} // namespace Orvane::Content
