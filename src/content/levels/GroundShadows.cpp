#include "content/levels/GroundShadows.h"

#include "gameplay/Layers.h"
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

} // namespace

void GroundShadows::LateUpdate()
{
    // The runner is made as the level starts, after the level itself.
    if (!_hasPlayer)
        Gather();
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

void GroundShadows::Gather()
{
    const auto isKnown = [this](const GameObject& object) {
        return std::ranges::any_of(_shadows, [&](const Shadow& s) { return s.character == object.GetTransform(); });
    };
    for (const Ref<Player>& player : FindComponents<Player>()) {
        _hasPlayer = true;
        if (!isKnown(player->GetGameObject()))
            Add(player->GetGameObject());
    }
    for (const Ref<EnemyBase>& enemy : FindComponents<EnemyBase>()) {
        if (!isKnown(enemy->GetGameObject()))
            Add(enemy->GetGameObject());
    }
}

void GroundShadows::Add(GameObject& character)
{
    Shadow shadow;
    shadow.character = character.GetTransform();
    for (const Ref<RigidBody>& body : character.GetComponentsInChildren<RigidBody>(Inactive::Include)) {
        if (body->GetGameObject().Layer() == Layers::Ragdoll)
            shadow.limbs.emplace_back(body->GetTransform());
    }
    shadow.standing = StandingHeight;
    if (!shadow.limbs.empty()) {
        float sum = 0;
        for (const Ref<Transform>& limb : shadow.limbs)
            sum += limb->Position().y;
        shadow.standing = sum / float(shadow.limbs.size()) - character.GetTransform().Position().y;
    }
    const Vector3 scale = glm::abs(character.GetTransform().WorldScale());
    shadow.radius = Radius * std::max(scale.x, scale.z);
    GameObject& object = GetGameObject().CreateChild("Shadow");
    auto& caster = object.AddComponent<ShadowCaster>();
    caster.radius = shadow.radius;
    caster.strength = 0;
    shadow.caster = caster;
    _shadows.push_back(std::move(shadow));
}

void GroundShadows::Place(Shadow& shadow)
{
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
    const std::optional<RaycastHit> hit =
        Physics::Raycast(middle + Vector3{0, 0.5f, 0}, Down, RayLength, MaskOf(Layers::Default));
    if (!hit) {
        caster.strength = 0;
        return;
    }
    const float height = std::max(middle.y - hit->point.y - shadow.standing, 0.f);
    caster.strength = Strength * std::clamp(1 - height / FadeHeight, 0.f, 1.f);
    caster.GetTransform().SetPosition({middle.x, hit->point.y, middle.z});
}

} // namespace Orvane::Content
