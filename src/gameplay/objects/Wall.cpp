/*
 * Sets up the wall's look at start, then breaks it for either the runner or the boss. The runner's
 * path goes from `TriggerEnter` through a callback to `OnCollision`; the boss's runs wholly in
 * `OnTriggerEnter`. Both end in `Break`, whose `_collisionControl` flag keeps the wall from
 * breaking twice.
 */
#include "gameplay/objects/Wall.h"

#include "gameplay/characters/CharacterBase.h"
#include "gameplay/enemies/Boss.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"

namespace Orvane {

using namespace Engine;

void Wall::Start()
{
    _characterBase = FindComponent<CharacterBase>();
    SetPentagramColor();
    if (!wallText.empty() && bonusText) {
        bonusText->GetGameObject().SetActive(true);
        bonusText->SetText(wallText);
    }
    SetPentagramPos();
}

void Wall::SetPentagramColor()
{
    const Color color = isWallOnBonusPlatform ? bonusPentagramColor : standardPentagramColor;
    if (bonusText)
        bonusText->SetOutlineColor(Color32::From(color));
    for (const Ref<MeshRenderer>& renderer : pentagramMeshRenderers) {
        if (renderer)
            renderer->GetMaterial().SetColor(color);
    }
}

void Wall::SetPentagramPos()
{
    const float height = isWallOnBonusPlatform ? 2.f : 1.4f;
    for (const Ref<MeshRenderer>& renderer : pentagramMeshRenderers) {
        if (!renderer)
            continue;
        Transform& transform = renderer->GetTransform();
        // Only the height is replaced; x and z stay as placed.
        const Vector3 position = transform.LocalPosition();
        transform.SetLocalPosition({position.x, height, position.z});
    }
}

void Wall::TriggerEnter(CharacterBase& character)
{
    if (_collisionControl)
        return;
    // The callback may outlive the wall or the runner, so it holds references and tests both when
    // it runs.
    character.InitAnimationEvent(
        [wall = Ref<Wall>(this), runner = Ref<CharacterBase>(&character)] {
            if (wall && runner)
                wall->OnCollision(*runner);
        },
        0);
}

// Both paths call this before `AddForceToBricks`, so `brokenWall` is already active when its push
// comes.
void Wall::Break()
{
    if (const Ref<Collider> collider = GetComponent<Collider>())
        collider->SetEnabled(false);
    if (skin)
        skin->SetActive(false);
    if (brokenWall)
        brokenWall->SetActive(true);
    _collisionControl = true;
}

void Wall::OnCollision(CharacterBase& character)
{
    // Tested again because the wall may have been broken between the contact and the callback.
    if (_collisionControl)
        return;
    Break();

    const Vector3 forcePoint = character.GetForcePoint();
    const float blastZ = forcePointTrans ? forcePointTrans->Position().z : GetTransform().Position().z;
    // The blast lies level with the character's force point in x and y, but at the wall's own
    // depth in z.
    const Vector3 blast{forcePoint.x, forcePoint.y, blastZ};
    if (collisionParticle) {
        const float skinZ = skin ? skin->GetTransform().Position().z : GetTransform().Position().z;
        collisionParticle->GetTransform().SetPosition({blast.x, blast.y, skinZ});
    }
    AddForceToBricks(_directionExplosionForceValue, blast);
    // The effect was moved to the blast above; it is tested again because it may be gone after the
    // delay.
    Tweens::DelayedCall(*this, 0.05f, [this] {
        if (collisionParticle)
            collisionParticle->Play();
    });
    character.ShakeCam(0.3f, 0.35f);
}

void Wall::OnTriggerEnter(Collider& other)
{
    const Transform* parent = other.GetTransform().Parent();
    if (!parent)
        return;
    const Ref<Boss> boss = parent->GetGameObject().GetComponent<Boss>();
    // Only contacts whose parent carries a `Boss` are counted, and the second one breaks the wall:
    // from 0, the first makes 1 and returns, the second makes 2 and goes on, a third makes 3 and
    // returns.
    if (!boss || ++counter != 2 || _collisionControl)
        return;

    boss->OnWallCollision();
    Break();
    if (bonusText)
        bonusText->GetGameObject().SetActive(false);
    const Vector3 hit = other.GetBounds().center;
    const float blastZ = forcePointTrans ? forcePointTrans->Position().z : GetTransform().Position().z;
    AddForceToBricks(1000, {hit.x, hit.y, blastZ});
    if (collisionParticle)
        collisionParticle->Play();
}

// The caller chooses force and centre: `_directionExplosionForceValue` for the runner, 1000 for
// the boss. An empty entry is skipped, so the other bricks still fly.
void Wall::AddForceToBricks(float force, Vector3 point)
{
    for (const Ref<RigidBody>& brick : bricksRb) {
        if (brick)
            brick->AddExplosionForce(force, point, 4);
    }
}

} // namespace Orvane
