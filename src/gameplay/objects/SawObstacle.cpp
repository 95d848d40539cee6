#include "gameplay/objects/SawObstacle.h"

#include "gameplay/characters/CharacterBase.h"
#include "gameplay/deaths/PlayerDeath.h"
#include "platform/Physics.h"
#include "platform/Tasks.h"
#include "platform/animation/TweenAnimation.h"

namespace Orvane {

using namespace Engine;

void SawObstacle::TriggerEnter(CharacterBase& character)
{
    if (_isCollided)
        return;
    _isCollided = true;
    if (!skin)
        return;

    // The spin stops: the saw is a body in flight from here on.
    for (const Ref<TweenAnimation>& animation : skin->GetComponentsInChildren<TweenAnimation>())
        animation->Kill();

    StartTask(*this, OnCollision());
    if (const Ref<PlayerDeath> death = character.playerDeath())
        death->OnSawDeath(skin->Position());
}

Task SawObstacle::OnCollision()
{
    auto& body = skin->AddComponent<RigidBody>();
    body.AddForce((Forward + Up * 7.f) * 100.f);
    body.AddTorque(skin->Up() * 800.f);

    // Stay a trigger until clear of the runner, or the two would collide.
    co_await Seconds(1);
    if (const Ref<Collider> collider = skin->GetComponent<Collider>())
        collider->SetTrigger(false);
}

} // namespace Orvane
