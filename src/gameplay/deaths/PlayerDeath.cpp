/*
 * Takes the player through a push or a death. A push runs from PrepPush through the clip's events
 * to OnGetUp, and isPlayerOnGround stays false in between so that pushes do not overlap. Each
 * death first asks BeginDeath, then calls OnDead for the shared shutdown and timers, and then adds
 * its own motion. The flag _hasDied, set in OnDead, blocks any later death and also the get-up.
 */
#include "gameplay/deaths/PlayerDeath.h"

#include "gameplay/LevelResult.h"
#include "gameplay/animation/AnimationEventBase.h"
#include "gameplay/bars/ProgressBarBase.h"
#include "gameplay/cameras/CameraFollower.h"
#include "gameplay/characters/Player.h"
#include "gameplay/characters/PlayerAnimation.h"
#include "gameplay/deaths/RagdollDeath.h"
#include "gameplay/upgrades/CharacterUpgrade.h"
#include "platform/Physics.h"
#include "platform/Spline.h"
#include "platform/render/ParticleSystem.h"

namespace Orvane {

using namespace Engine;

namespace {

// The two arguments of OnDead, in seconds from the start of a death. In each set below the camera
// turns before the level fails.
struct Delays {
    float camera;
    float fail;
};

constexpr Delays Crack{0.2f, 1.2f};
constexpr Delays Saw{0.5f, 1};
constexpr Delays Roller{0.75f, 1.75f};
constexpr Delays FinishPush{0.2f, 0.4f};

// Shorter than Roller.fail, so at normal time scale the body is thrown about 0.25 s before the
// level fails.
constexpr double RollerCarrySeconds = 1.5;

} // namespace

// Like the getters below, it looks the component up on first use and keeps it. A lookup that finds
// nothing is repeated at the next call, and callers must expect null.
Ref<Player> PlayerDeath::player()
{
    if (!_player)
        _player = GetComponent<Player>();
    return _player;
}

// Returns a reference and not a Ref, so the object must carry a SplineFollower: there is no null
// for callers to test.
SplineFollower& PlayerDeath::splineFollower()
{
    if (!_splineFollower)
        _splineFollower = GetComponent<SplineFollower>();
    return *_splineFollower;
}

Ref<PlayerAnimation> PlayerDeath::playerAnimation()
{
    if (!_playerAnimation)
        _playerAnimation = GetComponent<PlayerAnimation>();
    return _playerAnimation;
}

Ref<CharacterUpgrade> PlayerDeath::characterUpgrade()
{
    if (!_characterUpgrade)
        _characterUpgrade = GetComponent<CharacterUpgrade>();
    return _characterUpgrade;
}

Ref<Collider> PlayerDeath::collider()
{
    if (!_collider)
        _collider = GetComponentInChildren<Collider>();
    return _collider;
}

Ref<RagdollDeath> PlayerDeath::ragdollDeath()
{
    if (!_ragdollDeath)
        _ragdollDeath = GetComponent<RagdollDeath>();
    return _ragdollDeath;
}

Ref<CameraFollower> PlayerDeath::cameraFollower()
{
    if (!_cameraFollower)
        _cameraFollower = FindComponent<CameraFollower>();
    return _cameraFollower;
}

Tween PlayerDeath::ShakeCam(float strength, float duration)
{
    const Ref<Player> owner = player();
    return owner ? owner->ShakeCam(strength, duration) : Tween();
}

void PlayerDeath::PrepPush()
{
    const Ref<Player> owner = player();
    if (!owner || !owner->IsAlive() || !isPlayerOnGround)
        return;
    // The strike that the player made lands before the player goes down, so no enemy is left struck but standing.
    if (const Ref<AnimationEventBase> receiver = owner->animationEventBase())
        receiver->RunPendingAction();

    // Set after the pending strike has run. From here a second PrepPush returns early until
    // OnGetUp sets the flag again.
    isPlayerOnGround = false;
    if (const Ref<PlayerAnimation> animation = playerAnimation())
        animation->SetTrigger(animation->Push);
    owner->ToggleTouchEvents(false);
    owner->ResetRotation();
    if (featherRateParticle)
        featherRateParticle->Play();
}

void PlayerDeath::OnEnemyPush()
{
    const Ref<Player> owner = player();
    if (!owner)
        return;
    ShakeCam(0.3f, 0.35f);
    const Ref<ProgressBarBase> bar = owner->progressBarBase();
    if (bar)
        bar->ResetProgressBar();
    if (const Ref<CharacterUpgrade> upgrade = characterUpgrade()) {
        upgrade->SetUpgrade(0, 0.25f);
        upgrade->ResetWingBlends();
    }
    // The follower must stop driving the position while the player is down; OnGetUp switches it on
    // again.
    splineFollower().SetEnabled(false);
    if (featherParticle)
        featherParticle->Play();

    // On the finish platform there is no road left to fall back on.
    if (!owner->canMove) {
        if (bar)
            bar->SetProgressBarScale(0);
        // This bypasses OnDead, so _hasDied stays false and IsPlayerAliveControl can still start
        // the finish death from a later event of the clip.
        owner->SetIsAlive(false);
    }
}

void PlayerDeath::IsPlayerAliveControl()
{
    const Ref<Player> owner = player();
    if (owner && !owner->IsAlive())
        OnFinishPushDeath();
}

void PlayerDeath::OnGetUp(float additionalDistance)
{
    // A death that began while the player was down wins: without this test the follower and the
    // touch events would come back on for a dead player.
    if (_hasDied)
        return;
    isPlayerOnGround = true;
    Engine::SplineFollower& follower = splineFollower();
    double percent = follower.Percent();
    // The argument is a length along the track while the follower works in percent, so Travel
    // converts it. Without a track the player resumes where it stopped.
    if (const Ref<SplineTrack> track = follower.Track())
        percent = track->Travel(percent, additionalDistance, Reversed(follower.Direction()));
    follower.SetEnabled(true);
    follower.SetPercent(percent);
    if (const Ref<Player> owner = player())
        owner->ToggleTouchEvents(true);
}

void PlayerDeath::OnDead(float duration, float failScreenDelay)
{
    if (_hasDied)
        return;
    // Set before the rest, so a second call cannot start another pair of timers.
    _hasDied = true;
    if (const Ref<Player> owner = player()) {
        owner->SetIsAlive(false);
        owner->ToggleMovementAnim(false);
        if (const Ref<ProgressBarBase> bar = owner->progressBarBase())
            bar->SetProgressBarScale(0);
    }
    splineFollower().SetEnabled(false);
    if (const Ref<Collider> body = collider())
        body->SetEnabled(false);

    Tweens::DelayedCall(*this, duration, [this] {
        if (const Ref<CameraFollower> rig = cameraFollower())
            rig->ChangeCamera(CameraFollower::DeathCamera);
    });
    Tweens::DelayedCall(*this, failScreenDelay, [] { LevelResult::Fail(); });
}

// Tests only; the flag itself is set by OnDead, which each death therefore calls straight after
// this. A true result also means that player() is not null, which OnCrackDeath relies on when it
// dereferences it.
bool PlayerDeath::BeginDeath()
{
    return !_hasDied && player();
}

void PlayerDeath::OnCrackDeath(Vector3 center, Ref<Transform> flameTrans)
{
    if (!BeginDeath())
        return;
    OnDead(Crack.camera, Crack.fail);
    Player& owner = *player();
    owner.ResetRotation();
    if (const Ref<PlayerAnimation> animation = playerAnimation())
        animation->SetTrigger(animation->Fall);

    if (owner.skinTrans) {
        Transform& skin = *owner.skinTrans;
        Tweens::Jump(skin, center, 4.3f, 1, 1.2f);
        // The jump ends after 1.2 s, but the tumble does not: each loop adds another 50 degrees to
        // the last, so the skin keeps turning.
        Tweens::LocalRotate(skin, Right * 50.f, 1.2f).SetRelative().SetLoops(Tween::Endless, LoopType::Incremental);
    }
    Tweens::DelayedCall(*this, 0.75f, [this, flameTrans] {
        // Tested when the timer fires, since the flame may have been destroyed during the 0.75 s.
        if (flameTrans) {
            Sequence(*flameTrans)
                .Append(Tweens::Move(*flameTrans, Tweens::Axis::Y, 8, 0.4f).SetRelative().SetEase(Ease::OutCubic))
                .Join(Tweens::Scale(*flameTrans, Zero, 0.75f));
        }
        ShakeCam(0.25f, 0.2f);
    });
}

void PlayerDeath::OnSawDeath(Vector3 sawPos)
{
    if (!BeginDeath())
        return;
    OnDead(Saw.camera, Saw.fail);
    ShakeCam(0.35f, 0.2f);
    if (const Ref<RagdollDeath> ragdoll = ragdollDeath()) {
        ragdoll->ActivateRagdoll();
        // Points away from the saw: with the player at x 1 and the saw at x 3 the sign is -1, and
        // the body flies up and towards negative x.
        const float sign = Sign(GetTransform().Position().x - sawPos.x);
        ragdoll->ForceToRagdoll(Up + Right * sign * 0.7f, 1000);
        ragdoll->TorqueToRagdoll({0, 1, -1}, 1000);
    }
}

void PlayerDeath::OnRollerDeath(Ref<Joint> fixedJoint)
{
    if (!BeginDeath())
        return;
    OnDead(Roller.camera, Roller.fail);
    StartTask(*this, RollerCatch(fixedJoint));
}

Task PlayerDeath::RollerCatch(Ref<Joint> fixedJoint)
{
    const Ref<RagdollDeath> ragdoll = ragdollDeath();
    if (!ragdoll)
        co_return;
    ragdoll->ActivateRagdoll();
    if (const Ref<RigidBody> head = ragdoll->headRb; head && fixedJoint) {
        // The head is moved one unit along its own forward before the joint takes hold, so the
        // joint connects to it at the new place.
        head->SetPosition(head->Position() + head->GetTransform().Forward());
        fixedJoint->SetConnectedBody(head.Get());
    }

    co_await Seconds(RollerCarrySeconds);

    // Both references are tested again after the wait, as either object may have gone in the
    // meantime.
    if (!ragdoll)
        co_return;
    Vector3 throwDirection = Up * 2.f;
    if (fixedJoint) {
        // The joint has to let go first, or it would hold the head back against the throw.
        fixedJoint->SetConnectedBody(nullptr);
        throwDirection -= fixedJoint->GetTransform().Right();
    }
    ragdoll->ForceToRagdoll(throwDirection, 1000);
}

// The player is already marked as not alive when this runs; BeginDeath passes because it looks at
// _hasDied instead.
void PlayerDeath::OnFinishPushDeath()
{
    if (!BeginDeath())
        return;
    OnDead(FinishPush.camera, FinishPush.fail);
    if (const Ref<RagdollDeath> ragdoll = ragdollDeath()) {
        ragdoll->ActivateRagdoll();
        ragdoll->ForceToRagdoll(Back, 600);
    }
}

} // namespace Orvane
