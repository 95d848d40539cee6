#include "content/characters/CharacterBodies.h"

#include "content/characters/BodyControllers.h"
#include "content/characters/BossLook.h"
#include "content/characters/CharacterTuning.h"
#include "content/characters/Devil.h"
#include "content/characters/EnemyLook.h"
#include "content/characters/RunnerLook.h"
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
#include "gameplay/upgrades/CharacterUpgrade.h"
#include "platform/Animation.h"
#include "platform/Assets.h"
#include "platform/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Orvane::Content {

using namespace Engine;

namespace {

/// Characters of one look share their meshes, which are built the first time one is dressed.
std::shared_ptr<Mesh> Shared(const std::string& name, const std::function<std::shared_ptr<Mesh>()>& build)
{
    return Resources::Cached(name, [&] { return *build(); });
}

const Color Feathers{1, 1, 1, 1};
const Color Sparks{1, 0.85f, 0.3f, 1};

/// The animated body under the skin, with its skeleton and ragdoll.
struct Body {
    GameObject& object;
    Skeleton skeleton;
};

Body AddBody(Transform& skin, float size, float weight, RagdollDeath& ragdoll,
             std::shared_ptr<const AnimatorController> controller)
{
    GameObject& object = skin.GetGameObject().CreateChild("Body");
    object.AddComponent<Animator>().SetController(std::move(controller));
    Skeleton skeleton = BuildSkeleton(object, size, weight, ragdoll);
    return {object, std::move(skeleton)};
}

/// Held in the right hand, its tines along the hand's +y, which the clips aim; a body of its own, that the ragdoll
/// frees with the limbs and the death throws away.
Ref<RigidBody> AddPitchfork(const Skeleton& skeleton, float size, float weight)
{
    // Gripped on the outer side of the fist, so that its colliders clear the arm that holds it and the two do not
    // shove each other apart when the ragdoll lets them go.
    GameObject& fork = Parts::Solid(*skeleton.handR, "Pitchfork",
                                    Shared("Pitchfork " + std::to_string(size), [&] { return PitchforkMesh(size); }),
                                    Vector3{0.14f, 0, 0.02f} * size);
    fork.SetLayer(Layers::Debris);
    auto& shaft = fork.AddComponent<CapsuleCollider>();
    shaft.SetRadius(0.05f * size);
    shaft.SetHeight(1.25f * size);
    shaft.SetCenter(Vector3{0, 0.15f, 0} * size);
    GameObject& tines = fork.CreateChild("Tines");
    tines.SetLayer(Layers::Debris);
    auto& box = tines.AddComponent<BoxCollider>();
    box.SetSize(Vector3{0.5f, 0.35f, 0.1f} * size);
    box.SetCenter(Vector3{0, PitchforkReach - 0.17f, 0} * size);
    auto& body = fork.AddComponent<RigidBody>();
    // As heavy as a limb, since the death's blow pushes it as hard as each of them.
    body.SetMass(weight * size);
    body.SetKinematic(true);
    body.SetAngularDrag(1);
    return body;
}

/// The enemy's and the boss's shared make-up, `size` times an enemy's.
template <class Kind>
void DressFoe(GameObject& root, Kind& foe, float size, float rayLength,
              std::shared_ptr<const AnimatorController> controller,
              const std::function<std::shared_ptr<Mesh>(const Skeleton&)>& look,
              const std::function<std::shared_ptr<Mesh>(const Skeleton&)>& distantLook = {})
{
    // The ray finds the body by its layer; the limbs take a layer of their own as they are made.
    TransformExtensions::SetLayer(root.GetTransform(), Layers::Enemies);
    // The limbs of the fallen pass through the bodies of the living, and through the boss's own, which stay in place
    // while its ragdoll falls.
    Physics::IgnoreLayerCollision(Layers::Enemies, Layers::Ragdoll);
    root.AddComponent<RigidBody>().SetKinematic(true);
    auto& ragdoll = root.AddComponent<RagdollDeath>();
    GameObject& skin = root.CreateChild("Skin");
    const Body body = AddBody(skin.GetTransform(), size, Characters().enemy.limbMass, ragdoll, std::move(controller));
    const std::shared_ptr<Mesh> mesh = look(body.skeleton);
    SkinnedMeshRenderer& renderer = AddSkin(body.object, body.skeleton, mesh);
    if (distantLook)
        renderer.SetDistantMesh(distantLook(body.skeleton), EnemyLook::DistantFrom);
    foe.pitchforkRb = AddPitchfork(body.skeleton, size, Characters().enemy.limbMass);
    // The clips' events come to the animator's own object.
    body.object.AddComponent<EnemyAnimationEvent>().pitchforkTrans = foe.pitchforkRb->GetTransform();
    foe.skinTrans = body.object.GetTransform();
    foe.rayLenght = rayLength;
    foe.rayLayer = MaskOf(Layers::Player);

    // A foe's look is its value's, whatever band of the stages that value falls in.
    AddUpgradeStages(root, {renderer}, [&](int) { return StageDress{{mesh}, {}, {}}; });
    AddEnemyLevelBar(root, Characters().barHeight * size);
    foe.dashParticle = Parts::Burst(root.GetTransform(), "Dash", Sparks, 24, 6, 0.25f);
}

/// The wings' animated pivots on the runner's back, each stage's pair of wings on them.
struct WingMounts {
    GameObject& root;
    GameObject& left;
    GameObject& right;
};

WingMounts AddWingMounts(const Skeleton& skeleton)
{
    GameObject& wings = skeleton.Bone(Bones::SpineBone)->GetGameObject().CreateChild("Wings", {0, 0.36f, -0.2f});
    GameObject& left = wings.CreateChild("WingL", {-0.08f, 0, 0});
    GameObject& right = wings.CreateChild("WingR", {0.08f, 0, 0});
    return {wings, left, right};
}

StageDress RunnerStage(const Skeleton& skeleton, const WingMounts& mounts, int stage)
{
    const std::vector<RunnerStageLook>& looks = Characters().runner.stages;
    const RunnerStageLook look =
        looks.empty() ? RunnerStageLook{} : looks[std::size_t(std::min(stage, int(looks.size()) - 1))];
    StageDress dress;
    const std::string name = "Runner Body " + std::to_string(stage);
    dress.meshes.push_back(Shared(name, [&] { return RunnerLook::Body(skeleton, stage, look); }));
    for (const float side : {-1.f, 1.f}) {
        GameObject& object = (side < 0 ? mounts.left : mounts.right).CreateChild("Stage " + std::to_string(stage));
        auto& wing = object.AddComponent<SkinnedMeshRenderer>();
        wing.SetSharedMesh(
            Shared(name + (side < 0 ? " Wing L" : " Wing R"), [&] { return RunnerLook::Wing(side, look); }));
        wing.SetSharedMaterial(Parts::Lit());
        object.SetActive(false);
        dress.wings.emplace_back(wing);
        // Only the stage's own wings are worn, so that the pairs of the stages passed do not pile up.
        dress.accessories.emplace_back(object);
    }
    for (GameObject* piece : RunnerLook::Accessories(skeleton, stage, look))
        dress.accessories.emplace_back(*piece);
    return dress;
}

} // namespace

void DressRunner(GameObject& root, Player& player)
{
    const RunnerTuning& tuning = Characters().runner;
    auto& ragdoll = root.AddComponent<RagdollDeath>();
    ragdoll._collider = player.skinTrans->GetComponent<Collider>();
    TransformExtensions::SetLayer(root.GetTransform(), Layers::Player);

    const Body body = AddBody(*player.skinTrans, 1, tuning.limbMass, ragdoll, BodyControllers::Runner());
    auto& events = body.object.AddComponent<PlayerAnimationEvent>();
    events.fallDistance = tuning.fallDistance;
    events.forwardAttackParticle = Parts::Burst(body.object.GetTransform(), "Forward Attack", Sparks, 20, 5, 0.2f);
    events.forwardAttackParticle->GetTransform().SetLocalPosition({0, 1.1f, 0.8f});

    const WingMounts wings = AddWingMounts(body.skeleton);
    auto& wingAnimator = wings.root.AddComponent<Animator>();
    wingAnimator.SetController(BodyControllers::Wings());
    const Ref<PlayerAnimation> animation = root.GetComponent<PlayerAnimation>();
    animation->characterAnimator = body.object.GetComponent<Animator>();
    animation->wingAnimator = wingAnimator;

    SkinnedMeshRenderer* skin = nullptr;
    CharacterUpgrade& upgrade = AddUpgradeStages(root, {}, [&](int stage) {
        StageDress dress = RunnerStage(body.skeleton, wings, stage);
        if (!skin)
            skin = &AddSkin(body.object, body.skeleton, dress.meshes.front());
        return dress;
    });
    if (skin)
        upgrade.characterMeshRenderers = {Ref<SkinnedMeshRenderer>(*skin)};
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
    const EnemyStep look = tuning.LookOf(enemy.health);
    auto& box = root.AddComponent<BoxCollider>();
    box.SetSize({1, 2, 1});
    box.SetCenter({0, 1, 0});
    DressFoe(
        root, enemy, look.build, tuning.rayLength, BodyControllers::Enemy(),
        [&](const Skeleton& skeleton) {
            return Shared("Enemy Body " + std::to_string(look.from),
                          [&] { return EnemyLook::Body(skeleton, look.build, look); });
        },
        [&](const Skeleton& skeleton) {
            return Shared("Distant Enemy Body " + std::to_string(look.from),
                          [&] { return EnemyLook::DistantBody(skeleton, look.build, look); });
        });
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
    DressFoe(root, boss, size, tuning.rayLength, BodyControllers::Boss(), [&](const Skeleton& skeleton) {
        return Shared("Boss Body", [&] { return BossLook::Body(skeleton, size, tuning); });
    });
    root.GetComponent<RagdollDeath>()->_collider = lower;

    AnimationCurve curve;
    for (const Vector2 point : tuning.flightCurve)
        curve.AddKey({point.x, point.y});
    boss.movementCurve = curve.IsEmpty() ? AnimationCurve::Constant(1) : curve;
}

} // namespace Orvane::Content
