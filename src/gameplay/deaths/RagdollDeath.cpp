/*
 * Collects the limbs' bodies once and switches them between kinematic and dynamic. ActivateRagdoll
 * has to come before any force or torque, because a kinematic body does not respond to them. The
 * search runs at Start or at the first request for the limbs, whichever is earlier.
 */
#include "gameplay/deaths/RagdollDeath.h"

#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/animation/Animator.h"

namespace Orvane {

using namespace Engine;

void RagdollDeath::Start()
{
    FindParts();
}

void RagdollDeath::FindParts()
{
    _hasParts = true;
    _rb = GetComponent<RigidBody>();
    _ragdollRigidbodies.clear();
    for (const Ref<RigidBody>& body : GetComponentsInChildren<RigidBody>(Inactive::Include)) {
        // The character's own body is no limb: ActivateRagdoll makes it kinematic just as the
        // limbs turn dynamic.
        if (body != _rb)
            _ragdollRigidbodies.push_back(body);
    }
    _animator = GetComponentInChildren<Animator>();
}

const std::vector<Ref<RigidBody>>& RagdollDeath::RagdollRigidbodies()
{
    // A death may come before the first update.
    if (!_hasParts)
        FindParts();
    return _ragdollRigidbodies;
}

void RagdollDeath::ActivateRagdoll()
{
    // Called for its side effect: until the parts have been searched for, _animator and _rb are
    // null and would be skipped below.
    RagdollRigidbodies();
    if (_animator)
        _animator->SetEnabled(false);
    if (_collider)
        _collider->SetEnabled(false);
    if (_rb)
        _rb->SetKinematic(true);
    ToggleRagdoll(true);
}

void RagdollDeath::ToggleRagdoll(bool bind)
{
    for (const Ref<RigidBody>& body : RagdollRigidbodies()) {
        if (body)
            body->SetKinematic(!bind);
    }
}

void RagdollDeath::ForceToRagdoll(Vector3 dir, float forceAmount)
{
    // One draw serves all limbs, so they are thrown together and not torn in different directions.
    const float amount = Random().Range(forceAmount, forceAmount * 1.5f);
    for (const Ref<RigidBody>& body : RagdollRigidbodies()) {
        if (body)
            body->AddForce(dir * amount);
    }
    ForceToHead(dir, forceAmount * 1.75f);
}

void RagdollDeath::ForceToHead(Vector3 dir, float force)
{
    if (headRb)
        headRb->AddForce(dir * force);
}

void RagdollDeath::TorqueToRagdoll(Vector3 dir, float torqueAmount)
{
    const float amount = Random().Range(torqueAmount, torqueAmount * 1.5f);
    for (const Ref<RigidBody>& body : RagdollRigidbodies()) {
        if (body)
            body->AddTorque(dir * amount);
    }
    // The head's extra follows the drawn amount here: a draw of 1200 adds 2100.
    if (headRb)
        headRb->AddTorque(dir * amount * 1.75f);
}

} // namespace Orvane
