/*
 * Keeps one shadow caster per character and moves it each frame to the ground below the middle of
 * the body. `LateUpdate` gathers characters until a player has turned up, drops the entries whose
 * character is gone, and then places the rest. A living character's ground comes from its own
 * height, so only fallen ones cost a raycast, and that only after they have moved. The casters are
 * children of this component's object, not of the characters, so they have to be removed by hand.
 */
#include "content/levels/GroundShadows.h"

#include "gameplay/Layers.h"
#include "gameplay/characters/CharacterBase.h"
#include "gameplay/characters/Player.h"
#include "gameplay/enemies/EnemyBase.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/render/ShadowCaster.h"
#include "platform/scene/Scenes.h"

#include <algorithm>

namespace Orvane::Content {

using namespace Engine;

namespace {

constexpr float Strength = 0.4f;
/// Of a character at scale 1.
constexpr float Radius = 0.65f;
/// Where a character without limbs has its middle.
constexpr float StandingHeight = 1;
/// Height above that at which the shadow has faded away.
constexpr float FadeHeight = 6;
constexpr float RayLength = 40;
constexpr float PlatformLift = 0.04f;
/// A body that has moved less than this since the last look beneath it has the same ground.
constexpr float StillDistance = 0.05f;

} // namespace

void GroundShadows::LateUpdate()
{
    // The runner is made as the level starts, after the level itself.
    if (!_hasPlayer)
        Gather();
    // This must run before `Place`, which uses both `character` and `caster` unchecked. A caster
    // does not go with its character, so its object is destroyed here.
    std::erase_if(_shadows, [](const Shadow& shadow) {
        if (shadow.character && shadow.caster)
            return false;
        if (shadow.caster)
            Destroy(shadow.caster->GetGameObject());
        return true;
    });
    for (Shadow& shadow : _shadows)
        Place(shadow);
}

// Can run on many frames before the player exists, so `isKnown` keeps enemies found earlier from
// getting a second shadow. After the first player it runs no more: enemies have to exist by that
// frame to be gathered.
void GroundShadows::Gather()
{
    const auto isKnown = [this](const GameObject& object) {
        return std::ranges::any_of(_shadows, [&](const Shadow& s) { return s.character == object.GetTransform(); });
    };
    for (const Ref<Player>& player : FindComponents<Player>()) {
        _hasPlayer = true;
        if (!isKnown(player->GetGameObject()))
            Add(player->GetGameObject()).runner = Ref<CharacterBase>(player);
    }
    for (const Ref<EnemyBase>& enemy : FindComponents<EnemyBase>()) {
        if (!isKnown(enemy->GetGameObject()))
            Add(enemy->GetGameObject()).enemy = enemy;
    }
}

// The reference returned points into `_shadows` and holds only until the next `Add`, so the caller
// uses it at once.
GroundShadows::Shadow& GroundShadows::Add(GameObject& character)
{
    Shadow shadow;
    shadow.character = character.GetTransform();
    for (const Ref<RigidBody>& body : character.GetComponentsInChildren<RigidBody>(Inactive::Include)) {
        if (body->GetGameObject().Layer() == Layers::Ragdoll)
            shadow.limbs.emplace_back(body->GetTransform());
    }
    shadow.standing = StandingHeight;
    // The mean height of the limbs over the object, taken now, so the character must be on its
    // feet when added. Limbs at 0.4, 1 and 1.6 over an object at 0 give 1.
    if (!shadow.limbs.empty()) {
        float sum = 0;
        for (const Ref<Transform>& limb : shadow.limbs)
            sum += limb->Position().y;
        shadow.standing = sum / float(shadow.limbs.size()) - character.GetTransform().Position().y;
    }
    // A mirrored character has a negative scale, hence `abs`. The wider side counts: scales of 2
    // and 1 give a radius of 1.3.
    const Vector3 scale = glm::abs(character.GetTransform().WorldScale());
    shadow.radius = Radius * std::max(scale.x, scale.z);
    GameObject& object = GetGameObject().CreateChild("Shadow");
    auto& caster = object.AddComponent<ShadowCaster>();
    caster.radius = shadow.radius;
    caster.strength = 0;
    shadow.caster = caster;
    return _shadows.emplace_back(std::move(shadow));
}

void GroundShadows::Place(Shadow& shadow)
{
    // Limbs can vanish one by one, so only those still there count; with none left, the object's
    // own position and the standing height stand in.
    Vector3 middle{0};
    int count = 0;
    for (const Ref<Transform>& limb : shadow.limbs) {
        if (limb) {
            middle += limb->Position();
            ++count;
        }
    }
    middle = count ? middle / float(count) : shadow.character->Position() + Vector3{0, shadow.standing, 0};

    ShadowCaster& caster = *shadow.caster;
    // An entry whose runner or enemy component is gone counts as fallen.
    const bool isStanding = shadow.runner ? shadow.runner->IsAlive() : shadow.enemy && shadow.enemy->IsAlive;
    // On its feet it stands on its track, a hair under the boss's platform.
    float ground = shadow.character->Position().y + PlatformLift;
    if (!isStanding) {
        // Measured from the last look, not the last frame, so a slow slide adds up until it calls
        // for a new one. The far-off starting value of `lookedFrom` forces the first look after a
        // fall.
        if (Distance(middle, shadow.lookedFrom) > StillDistance) {
            // Starts half a unit above the middle, so that a body slightly sunk into the ground
            // still finds its surface.
            const std::optional<RaycastHit> hit =
                Physics::Raycast(middle + Vector3{0, 0.5f, 0}, Down, RayLength, MaskOf(Layers::Default));
            shadow.lookedFrom = middle;
            shadow.hasGround = hit.has_value();
            shadow.lookedGround = hit ? hit->point.y : 0;
        }
        if (!shadow.hasGround) {
            caster.strength = 0;
            return;
        }
        ground = shadow.lookedGround;
    }
    // How far the body is above its normal stance; a body lying down comes out below 0 and is held
    // at 0, for full strength. A middle 3 units too high gives 0.4 * (1 - 3 / 6) = 0.2, and from 6
    // units up nothing is left.
    const float height = std::max(middle.y - ground - shadow.standing, 0.f);
    caster.strength = Strength * std::clamp(1 - height / FadeHeight, 0.f, 1.f);
    caster.GetTransform().SetPosition({middle.x, ground, middle.z});
}

} // namespace Orvane::Content
