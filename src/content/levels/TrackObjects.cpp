/*
 * Turns a level file's entries into scene objects through a table that BuilderFor indexes by kind.
 * Most kinds share Placed, which wraps a function that picks a template and then sets the new
 * root's position and rotation from the placement. Limits make no object but hook a callback onto
 * the track, and the boss makes two objects. The builders share one signature, so a caller can run
 * the result without knowing the kind.
 */
#include "content/levels/TrackObjects.h"

#include "content/characters/EnemyTemplates.h"
#include "content/objects/TrackObjects.h"
#include "gameplay/characters/CharacterBase.h"
#include "gameplay/track/MotionClampChanger.h"
#include "platform/Physics.h"
#include "platform/Spline.h"

#include <fmt/format.h>

#include <array>

namespace Orvane::LevelFiles {

using namespace Engine;

namespace {

/// Puts the object that `make` gives for the file's entry where the file says, facing along the track.
template <class Make>
ObjectBuilder Placed(Make make)
{
    return [make](GameObject& parent, const LevelObject& object, const Placement& placement, GameManager&) {
        make(object).Instantiate(parent.GetTransform(), [&](GameObject& root) {
            root.GetTransform().SetPosition(placement.position);
            // The template's own rotation applies first and the track's facing after it, so a
            // template that starts turned keeps that turn relative to the track.
            root.GetTransform().SetRotation(placement.rotation * root.GetTransform().LocalRotation());
        });
    };
}

void BuildLimits(GameObject& /*parent*/, const LevelObject& object, const Placement& placement, GameManager& manager)
{
    const Ref<MotionClampChanger> clamp = manager.MotionClampChanger;
    // A min of -2.5 and a max of 3.5 give "-2.5,3.5". The text is captured by value, so the
    // callback doesn't depend on the entry still existing when something crosses.
    const std::string limits = fmt::format("{},{}", object.min, object.max);
    placement.track->AddTrigger(placement.percent, SplineTrigger::Type::Forward)
        .OnCross()
        .Subscribe(*clamp, [clamp, limits](SplineFollower& follower) {
            // Followers without a CharacterBase cross without changing the limits.
            if (follower.GetComponent<CharacterBase>())
                clamp->ChangeClampValue(limits);
        });
}

void BuildNothing(GameObject&, const LevelObject&, const Placement&, GameManager&)
{}

/// The boss's platform begins at the object's distance; the boss stands on it, among the level's enemies.
void BuildBoss(GameObject& parent, const LevelObject& object, const Placement& placement, GameManager& manager)
{
    Content::BossPlatformTemplate(object.walls).Instantiate(parent.GetTransform(), [&](GameObject& root) {
        root.GetTransform().SetPosition(placement.position);
        root.GetTransform().SetRotation(placement.rotation);
    });
    Transform& enemies = manager.enemiesParent ? *manager.enemiesParent : parent.GetTransform();
    Content::BossTemplate(object.health).Instantiate(enemies, [&](GameObject& root) {
        // The offset is turned with the placement, so it runs straight ahead from the platform's
        // start and doesn't follow a bend.
        root.GetTransform().SetPosition(placement.position +
                                        placement.rotation * Vector3{0, 0, Content::BossDistance()});
        root.GetTransform().SetRotation(placement.rotation * root.GetTransform().LocalRotation());
    });
}

// The position in this list is the numeric value of the ObjectKind, so both must keep the same
// order. An entry left out at the end would be an empty function, which throws when called.
const std::array<ObjectBuilder, 13> Builders{
    Placed([](const LevelObject& object) { return Content::GatesTemplate(object.values, object.shuffle); }),
    Placed([](const LevelObject& object) { return Content::EnemyTemplate(object.health); }),
    Placed([](const LevelObject& object) { return Content::PickupTemplate(object.value); }),
    Placed([](const LevelObject&) { return Content::SawTemplate(); }),
    Placed([](const LevelObject&) { return Content::RollerTemplate(); }),
    Placed([](const LevelObject&) { return Content::CrackTemplate(); }),
    Placed([](const LevelObject& object) { return Content::PitchforkTemplate(object.x); }),
    Placed([](const LevelObject& object) { return Content::WallTemplate(object.text); }),
    Placed([](const LevelObject& object) { return Content::ColumnsTemplate(object.values); }),
    BuildLimits,
    BuildNothing, // junctions are joined to the tracks with the level
    Placed([](const LevelObject&) { return Content::FinishTemplate(); }),
    BuildBoss,
};

} // namespace

const ObjectBuilder& BuilderFor(ObjectKind kind)
{
    // A value outside 0 to 12 throws std::out_of_range.
    return Builders.at(std::size_t(kind));
}

} // namespace Orvane::LevelFiles
