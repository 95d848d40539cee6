#include "content/levels/TrackObjects.h"

#include "gameplay/characters/CharacterBase.h"
#include "gameplay/states/StateChanger.h"
#include "gameplay/track/MotionClampChanger.h"
#include "platform/Physics.h"
#include "platform/Spline.h"

#include <fmt/format.h>

#include <array>

namespace Orvane::LevelFiles {

using namespace Engine;

namespace {

/// A trigger box standing on the road, `size` wide, high and deep.
GameObject& Box(GameObject& parent, const LevelObject& object, const Placement& placement, Vector3 size)
{
    GameObject& box = parent.CreateChild(std::string(NameOf(object.kind)));
    box.GetTransform().SetPosition(placement.position + Vector3(0, size.y / 2, 0));
    box.GetTransform().SetRotation(placement.rotation);
    auto& collider = box.AddComponent<BoxCollider>();
    collider.SetSize(size);
    collider.SetTrigger(true);
    return box;
}

/// Stands in for the kinds whose own templates have not come yet: a box of the right size where the object stands.
ObjectBuilder PlainBox(Vector3 size)
{
    return [size](GameObject& parent, const LevelObject& object, const Placement& placement, GameManager&) {
        Box(parent, object, placement, size);
    };
}

void BuildFinish(GameObject& parent, const LevelObject& object, const Placement& placement, GameManager&)
{
    Box(parent, object, placement, {RoadWidth, 3, 1}).AddComponent<StateChanger>();
}

void BuildLimits(GameObject& /*parent*/, const LevelObject& object, const Placement& placement, GameManager& manager)
{
    const Ref<MotionClampChanger> clamp = manager.MotionClampChanger;
    const std::string limits = fmt::format("{},{}", object.min, object.max);
    placement.track->AddTrigger(placement.percent, SplineTrigger::Type::Forward)
        .OnCross()
        .Subscribe(*clamp, [clamp, limits](SplineFollower& follower) {
            if (follower.GetComponent<CharacterBase>())
                clamp->ChangeClampValue(limits);
        });
}

void BuildNothing(GameObject&, const LevelObject&, const Placement&, GameManager&)
{}

const std::array<ObjectBuilder, 13> Builders{
    PlainBox({RoadWidth, 3, 0.5f}), // gates
    PlainBox({1, 2, 1}),            // enemy
    PlainBox({0.8f, 0.8f, 0.8f}),   // pickup
    PlainBox({1.2f, 1.2f, 0.3f}),   // saw
    PlainBox({2, 1, 1}),            // roller
    PlainBox({1.6f, 0.1f, 1.6f}),   // crack
    PlainBox({0.6f, 1.5f, 0.6f}),   // pitchfork
    PlainBox({RoadWidth, 3, 0.5f}), // wall
    PlainBox({1.5f, 2.5f, 1.5f}),   // columns
    BuildLimits,
    BuildNothing, // junctions are joined to the tracks with the level
    BuildFinish,
    PlainBox({RoadWidth, 0.5f, 20}), // the boss's platform
};

} // namespace

const ObjectBuilder& BuilderFor(ObjectKind kind)
{
    return Builders.at(std::size_t(kind));
}

} // namespace Orvane::LevelFiles
