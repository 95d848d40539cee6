#include "content/characters/CharacterBodies.h"

#include "content/characters/BodyControllers.h"
#include "content/characters/CharacterTuning.h"
#include "content/characters/Skeleton.h"
#include "content/objects/LevelBars.h"
#include "content/objects/Parts.h"
#include "content/objects/UpgradeStages.h"
#include "core/geometry/TransformExtensions.h"
#include "gameplay/Layers.h"
#include "gameplay/animation/EnemyAnimationEvent.h"
#include "gameplay/animation/PlayerAnimationEvent.h"
#include "gameplay/characters/Player.h"
#include "gameplay/characters/PlayerAnimation.h"
#include "gameplay/deaths/PlayerDeath.h"
#include "gameplay/deaths/RagdollDeath.h"
#include "gameplay/enemies/Boss.h"
#include "gameplay/enemies/Enemy.h"
#include "platform/Animation.h"
#include "platform/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Orvane::Content {

using namespace Engine;

namespace {

const Color Feathers{1, 1, 1, 1};
const Color Sparks{1, 0.85f, 0.3f, 1};

/// The animated body under the skin, with its skeleton and ragdoll.
struct Body {
    GameObject& object;
    Skeleton skeleton;
};

Body AddBody(Transform& skin, float size, Color color, RagdollDeath& ragdoll,
             std::shared_ptr<const AnimatorController> controller)
{
    GameObject& object = skin.GetGameObject().CreateChild("Body");
    object.AddComponent<Animator>().SetController(std::move(controller));
    Skeleton skeleton = BuildSkeleton(object, size, color, ragdoll);
    return {object, skeleton};
}

/// The enemy's and the boss's shared make-up, `size` times an enemy's.
template <class Kind>
void DressFoe(GameObject& root, Kind& foe, float size, Color color, float rayLength,
              std::shared_ptr<const AnimatorController> controller)
{
    // The ray finds the body by its layer; the limbs take a layer of their own as they are made.
    TransformExtensions::SetLayer(root.GetTransform(), Layers::Enemies);
    root.AddComponent<RigidBody>().SetKinematic(true);
    auto& ragdoll = root.AddComponent<RagdollDeath>();
    GameObject& skin = root.CreateChild("Skin");
    const Body body = AddBody(skin.GetTransform(), size, color, ragdoll, std::move(controller));
    // The clips' events come to the animator's own object.
    body.object.AddComponent<EnemyAnimationEvent>();
    foe.skinTrans = body.object.GetTransform();
    foe.rayLenght = rayLength;
    foe.rayLayer = MaskOf(Layers::Player);

    AddUpgradeStages(root, {{body.skeleton.mesh}, nullptr, body.skeleton.head});
    AddEnemyLevelBar(root, Characters().barHeight * size);
    foe.dashParticle = Parts::Burst(root.GetTransform(), "Dash", Sparks, 24, 6, 0.25f);
}

} // namespace

void DressRunner(GameObject& root, Player& player)
{
    const RunnerTuning& tuning = Characters().runner;
    auto& ragdoll = root.AddComponent<RagdollDeath>();
    ragdoll._collider = player.skinTrans->GetComponent<Collider>();
    TransformExtensions::SetLayer(root.GetTransform(), Layers::Player);

    const Body body = AddBody(*player.skinTrans, 1, tuning.color, ragdoll, BodyControllers::Runner());
    auto& events = body.object.AddComponent<PlayerAnimationEvent>();
    events.fallDistance = tuning.fallDistance;
    events.forwardAttackParticle = Parts::Burst(body.object.GetTransform(), "Forward Attack", Sparks, 20, 5, 0.2f);
    events.forwardAttackParticle->GetTransform().SetLocalPosition({0, 1.4f, 0.8f});

    GameObject& wings = body.skeleton.spine->GetGameObject().CreateChild("Wings", {0, 0.45f, -0.17f});
    auto& wingAnimator = wings.AddComponent<Animator>();
    wingAnimator.SetController(BodyControllers::Wings());
    const Ref<PlayerAnimation> animation = root.GetComponent<PlayerAnimation>();
    animation->characterAnimator = body.object.GetComponent<Animator>();
    animation->wingAnimator = wingAnimator;

    AddUpgradeStages(root, {{body.skeleton.mesh}, wings.GetTransform(), body.skeleton.head});
    AddPlayerLevelBar(root, Characters().barHeight);

    PlayerDeath& death = *root.GetComponent<PlayerDeath>();
    death.featherParticle = Parts::Burst(root.GetTransform(), "Feathers", Feathers, 30, 4, 0.2f);
    death.featherParticle->GetTransform().SetLocalPosition({0, 1.2f, 0});
    death.featherRateParticle = Parts::Burst(root.GetTransform(), "Feather Puff", Feathers, 8, 2, 0.15f);
    death.featherRateParticle->GetTransform().SetLocalPosition({0, 1.6f, 0});
    player.upgradeParticle = Parts::Burst(root.GetTransform(), "Upgrade", Sparks, 40, 5, 0.25f);
    player.rayLength = tuning.rayLength;
    player.rayLayer = MaskOf(Layers::Enemies);
}

void DressEnemy(GameObject& root, Enemy& enemy)
{
    const EnemyTuning& tuning = Characters().enemy;
    auto& box = root.AddComponent<BoxCollider>();
    box.SetSize({1, 2, 1});
    box.SetCenter({0, 1, 0});
    DressFoe(root, enemy, 1, tuning.color, tuning.rayLength, BodyControllers::Enemy());
    root.GetComponent<RagdollDeath>()->_collider = box;
}

void DressBoss(GameObject& root, Boss& boss)
{
    const BossTuning& tuning = Characters().boss;
    const float size = tuning.scale;
    // Two colliders straight under the body, both low enough to pass through a wall as the flight rises: a wall breaks
    // at the second to come in.
    auto& lower = root.CreateChild("Lower Body").AddComponent<BoxCollider>();
    lower.SetSize(Vector3{1.2f, 0.5f, 1} * size);
    lower.SetCenter(Vector3{0, 0.25f, 0} * size);
    auto& upper = root.CreateChild("Upper Body").AddComponent<BoxCollider>();
    upper.SetSize(Vector3{1.2f, 0.5f, 1} * size);
    upper.SetCenter(Vector3{0, 0.75f, 0} * size);
    DressFoe(root, boss, size, tuning.color, tuning.rayLength, BodyControllers::Boss());
    root.GetComponent<RagdollDeath>()->_collider = lower;

    AnimationCurve curve;
    for (const Vector2 point : tuning.flightCurve)
        curve.AddKey({point.x, point.y});
    boss.movementCurve = curve.IsEmpty() ? AnimationCurve::Constant(1) : curve;
}

} // namespace Orvane::Content
