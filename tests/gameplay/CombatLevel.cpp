#include "CombatLevel.h"

#include "content/objects/LevelBars.h"
#include "content/objects/UpgradeStages.h"
#include "gameplay/Layers.h"
#include "gameplay/animation/EnemyAnimationEvent.h"
#include "gameplay/animation/PlayerAnimationEvent.h"
#include "gameplay/bars/EnemyProgressBar.h"
#include "gameplay/bars/PlayerProgressBar.h"
#include "gameplay/characters/PlayerAnimation.h"
#include "gameplay/deaths/PlayerDeath.h"
#include "gameplay/deaths/RagdollDeath.h"
#include "gameplay/objects/FinishPlatform.h"
#include "gameplay/upgrades/CharacterUpgrade.h"
#include "platform/Animation.h"
#include "platform/Physics.h"

namespace Testing {

using namespace Orvane;
using GameSystem::GameState;

namespace {

std::shared_ptr<AnimationClip> Clip(float length, std::vector<AnimationEvent> events = {}, bool isLooping = false)
{
    auto clip = std::make_shared<AnimationClip>();
    clip->length = length;
    clip->isLooping = isLooping;
    clip->events = std::move(events);
    return clip;
}

Transition& Cut(Transition& transition)
{
    transition.duration = 0;
    return transition;
}

/// A state that comes from any state on its trigger, and goes back to `back` at its end.
void AddTriggered(AnimatorController& controller, const std::string& state, const std::string& trigger,
                  std::shared_ptr<AnimationClip> clip, const std::string& back = {})
{
    controller.AddParameter(trigger, ParameterType::Trigger);
    controller.AddState(state, std::move(clip));
    Cut(controller.AddTransition("", state, {{trigger}})).canTransitionToSelf = true;
    if (back.empty())
        return;
    Transition& leave = Cut(controller.AddTransition(state, back));
    leave.hasExitTime = true;
    leave.exitTime = 1;
}

std::shared_ptr<AnimatorController> StillAndRunning()
{
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Run", ParameterType::Bool);
    controller->AddParameter("Idle", ParameterType::Bool, 1);
    controller->AddState("Idle", Clip(1, {}, true));
    controller->AddState("Run", Clip(1, {}, true));
    Cut(controller->AddTransition("Idle", "Run", {{"Run"}}));
    Cut(controller->AddTransition("Run", "Idle", {{"Idle"}}));
    return controller;
}

/// Counts the pushes of the player, by the frames in which it goes down.
class PushCounter final : public Component {
public:
    static constexpr int ExecutionOrder = 100;

    void LateUpdate() override
    {
        const bool isDown = !GetComponent<PlayerDeath>()->isPlayerOnGround;
        if (isDown && !_wasDown)
            ++*count;
        _wasDown = isDown;
    }

    int* count = nullptr;

private:
    bool _wasDown = false;
};

/// Stands for a wall on the boss's platform: the second of the boss's colliders to come in breaks it.
class BossWall final : public Component {
public:
    void OnTriggerEnter(Collider& other) override
    {
        const Transform* parent = other.GetTransform().Parent();
        const Ref<Boss> flying = parent ? parent->GetGameObject().GetComponent<Boss>() : nullptr;
        if (!flying || ++_contacts != 2)
            return;
        ++*breaks;
        flying->OnWallCollision();
        GetComponent<Collider>()->SetEnabled(false);
    }

    std::shared_ptr<int> breaks;

private:
    int _contacts = 0;
};

Vector3 OnStraightTrack(float distance, float x)
{
    return {x, 0, distance};
}

void SetLayer(GameObject& object, int layer)
{
    object.Search(Inactive::Include, [layer](GameObject& node) {
        node.SetLayer(layer);
        return false;
    });
}

} // namespace

GameObject& AddRagdollBones(GameObject& parent, RagdollDeath& ragdoll)
{
    GameObject& hips = parent.CreateChild("Hips", {0, 1, 0});
    auto& hipsShape = hips.AddComponent<CapsuleCollider>();
    hipsShape.SetRadius(0.25f);
    hipsShape.SetHeight(0.9f);
    auto& hipsBody = hips.AddComponent<RigidBody>();
    hipsBody.SetMass(5);
    hipsBody.SetKinematic(true);

    GameObject& head = hips.CreateChild("Head", {0, 0.65f, 0});
    head.AddComponent<SphereCollider>().SetRadius(0.2f);
    auto& headBody = head.AddComponent<RigidBody>();
    headBody.SetMass(2);
    headBody.SetKinematic(true);
    auto& neck = head.AddComponent<LimitedJoint>();
    neck.SetAnchor({0, -0.2f, 0});
    neck.SetConnectedBody(&hipsBody);

    SetLayer(hips, Layers::Ragdoll);
    ragdoll.headRb = headBody;
    return hips;
}

void CombatLevel::SetUp()
{
    RunnerLevel::SetUp();
    GameObject& floor = NewObject("Floor");
    floor.GetTransform().SetPosition({0, -0.5f, 150});
    floor.AddComponent<BoxCollider>().SetSize({40, 1, 400});

    GameObject& listener = NewObject("Results");
    gameService->OnGameStateChanged.Subscribe(listener, [this](GameState state) {
        if (state == GameState::Won || state == GameState::Failed)
            results.push_back(state);
    });
}

void CombatLevel::DressPlayer(GameObject& root, Player& player)
{
    player.characterStartLevel = startLevel;
    root.AddComponent<RigidBody>().SetKinematic(true);
    Content::AddUpgradeStages(root, {});
    root.AddComponent<PushCounter>().count = &pushes;
    auto& ragdoll = root.AddComponent<RagdollDeath>();

    GameObject& skin = player.skinTrans->GetGameObject();
    const Ref<BoxCollider> box = skin.GetComponent<BoxCollider>();
    box->SetCenter({0, 1, 0});
    ragdoll._collider = box;
    Content::AddPlayerLevelBar(skin, 2.5f);

    auto controller = StillAndRunning();
    controller->AddParameter("AttackType", ParameterType::Float);
    AddTriggered(
        *controller, "Attack", "Attack",
        Clip(AttackLength, {{AttackHit, "OnAnimationEventTriggered"}, {AttackHit, "OnForwardAttackTriggered"}}), "Run");
    AddTriggered(*controller, "Push", "Push",
                 Clip(PushLength, {{PushFall, "OnFallTriggered"},
                                   {PushAliveCheck, "IsPlayerAliveControl"},
                                   {PushGetUp, "OnGetUpTriggered"}}),
                 "Run");
    AddTriggered(*controller, "Fall", "Fall", Clip(1, {}, true));
    AddTriggered(*controller, "Won", "Won", Clip(1, {}, true));

    GameObject& body = skin.CreateChild("Body");
    body.AddComponent<Animator>().SetController(controller);
    body.AddComponent<PlayerAnimationEvent>().fallDistance = FallDistance;
    SetLayer(root, Layers::Player);
    AddRagdollBones(body, ragdoll);
}

Enemy& CombatLevel::MakeEnemy(GameObject& parent, const EnemySpot& spot)
{
    GameObject& root = parent.CreateChild("Enemy");
    root.GetTransform().SetPosition(OnStraightTrack(spot.distance, spot.x));
    root.GetTransform().SetRotation(Euler(0, 180, 0));
    root.AddComponent<RigidBody>().SetKinematic(true);
    auto& box = root.AddComponent<BoxCollider>();
    box.SetSize({1, 2, 1});
    box.SetCenter({0, 1, 0});
    Content::AddUpgradeStages(root, {});
    auto& ragdoll = root.AddComponent<RagdollDeath>();
    ragdoll._collider = box;
    Content::AddEnemyLevelBar(root, 2.5f);

    auto controller = StillAndRunning();
    AddTriggered(*controller, "Attack", "Attack", Clip(EnemyAttackLength, {{EnemyHit, "OnAnimationEventTriggered"}}),
                 "Idle");
    GameObject& skin = root.CreateChild("Skin");
    skin.AddComponent<Animator>().SetController(controller);
    skin.AddComponent<EnemyAnimationEvent>();
    SetLayer(root, Layers::Enemies);
    AddRagdollBones(skin, ragdoll);

    auto& enemy = root.AddComponent<Enemy>();
    enemy.health = spot.health;
    enemy.skinTrans = skin.GetTransform();
    if (dressEnemy)
        dressEnemy(enemy);
    return enemy;
}

Boss& CombatLevel::MakeBoss(GameObject& parent, const BossSpot& spot)
{
    GameObject& root = parent.CreateChild("Boss");
    root.GetTransform().SetPosition(OnStraightTrack(spot.distance, 0));
    root.GetTransform().SetRotation(Euler(0, 180, 0));
    root.AddComponent<RigidBody>().SetKinematic(true);
    auto& legs = root.CreateChild("Legs").AddComponent<BoxCollider>();
    legs.SetSize({2, 2, 1.5f});
    legs.SetCenter({0, 1, 0});
    auto& chest = root.CreateChild("Chest").AddComponent<BoxCollider>();
    chest.SetSize({2.5f, 2, 1.5f});
    chest.SetCenter({0, 3, 0});
    Content::AddUpgradeStages(root, {});
    auto& ragdoll = root.AddComponent<RagdollDeath>();
    ragdoll._collider = legs;
    Content::AddEnemyLevelBar(root, 5);

    auto controller = StillAndRunning();
    AddTriggered(*controller, "Attack", "Attack", Clip(EnemyAttackLength, {{EnemyHit, "OnAnimationEventTriggered"}}),
                 "Idle");
    AddTriggered(*controller, "Dead", "Dead", Clip(1, {}, true));
    AddTriggered(*controller, "Impact", "Impact", Clip(0.3f), "Dead");
    GameObject& skin = root.CreateChild("Skin");
    skin.AddComponent<Animator>().SetController(controller);
    skin.AddComponent<EnemyAnimationEvent>();
    SetLayer(root, Layers::Enemies);
    AddRagdollBones(skin, ragdoll);

    auto& king = root.AddComponent<Boss>();
    king.health = spot.health;
    king.skinTrans = skin.GetTransform();
    return king;
}

void CombatLevel::MakeWall(GameObject& parent, float z)
{
    GameObject& object = parent.CreateChild("Wall");
    object.GetTransform().SetPosition({0, 2, z});
    auto& trigger = object.AddComponent<BoxCollider>();
    trigger.SetSize({8, 4, 0.5f});
    trigger.SetTrigger(true);
    wallBreaks.push_back(std::make_shared<int>(0));
    object.AddComponent<BossWall>().breaks = wallBreaks.back();
}

GameManager& CombatLevel::BuildFightLevel(std::vector<EnemySpot> spots, std::optional<BossSpot> bossSpot)
{
    AddTrack("Main", {{0, 0}, {0, 300}});
    return BuildLevel([&](GameManager& manager) {
        GameObject& parent = manager.GetGameObject().CreateChild("Enemies");
        manager.enemiesParent = parent.GetTransform();
        for (const EnemySpot& spot : spots)
            enemies.emplace_back(MakeEnemy(parent, spot));
        if (!bossSpot)
            return;
        boss = MakeBoss(parent, *bossSpot);

        GameObject& finish = manager.GetGameObject().CreateChild("FinishPlatform");
        auto& finishPlatform = finish.AddComponent<FinishPlatform>();
        const float end = bossSpot->distance + bossSpot->flight;
        finishPlatform.endPoint = finish.CreateChild("EndPoint", OnStraightTrack(end, 0)).GetTransform();
        auto& camera = finish.CreateChild("BossFollowCam").AddComponent<VirtualCamera>();
        camera.SetEnabled(false);
        finishPlatform.bossFollowCam = camera;
        platform = finishPlatform;
        for (int i = 1; i <= bossSpot->walls; ++i)
            MakeWall(finish, bossSpot->distance + bossSpot->flight * float(i) / float(bossSpot->walls + 1));
    });
}

PlayerDeath& CombatLevel::Death() const
{
    return *GetPlayer().playerDeath();
}

RagdollDeath& CombatLevel::PlayerRagdoll() const
{
    return *GetPlayer().GetComponent<RagdollDeath>();
}

int CombatLevel::Level() const
{
    return GetPlayer().progressBarBase()->currentProgressBarValue();
}

Animator& CombatLevel::BodyAnimator() const
{
    return *GetPlayer().GetComponentInChildren<Animator>();
}

} // namespace Testing
