/*
 * Drives a runner through idling, running and finishing, and lets a trigger send it to the finish.
 * Entry hooks set up animation, speed, camera or drag, and finger hooks record the drag, start and
 * stop the run, or both. Update hooks turn the stored drag into an offset and a turn through
 * Steering, and late hooks place the camera from the follower. They share the references that
 * SetCharacter binds, so it has to run before OnEnter.
 */
#include "gameplay/GameManager.h"
#include "gameplay/cameras/CameraFollower.h"
#include "gameplay/characters/CharacterBase.h"
#include "gameplay/characters/CharacterSettings.h"
#include "gameplay/states/AutoRunWhileHorizontalMovementState.h"
#include "gameplay/states/FinishState.h"
#include "gameplay/states/IdleState.h"
#include "gameplay/states/StateChanger.h"
#include "gameplay/states/Steering.h"
#include "gameplay/states/TapAndHoldMovementState.h"
#include "gameplay/states/TapAndHoldWhileHorizontalMovementState.h"
#include "platform/Spline.h"
#include "platform/Tween.h"

namespace Orvane {

using namespace Engine;

namespace {

// These indices go straight to the rig's ChangeCamera, so they must agree with the rig's own
// numbering.
constexpr int RunCamera = 0;
constexpr int FinishCamera = 1;

// A character without a rig skips the change, so the same states can run on it.
void ChangeCamera(const Ref<CameraFollower>& rig, int index)
{
    if (rig)
        rig->ChangeCamera(index);
}

bool IsOnGround(CharacterBase& character)
{
    // A character with no PlayerDeath counts as standing; otherwise it could never steer in the
    // auto run.
    const Ref<PlayerDeath> death = character.playerDeath();
    return !death || death->isPlayerOnGround;
}

/// The drag states start from where the runner stands.
void StartDrag(CharacterBase& character, SplineFollower& follower, float& screenDeltaX)
{
    screenDeltaX = 0;
    // Without this, the first step would build on an old horizontal value and pull the runner
    // sideways.
    character.SetCurrentHorizontalValue(follower.MotionOffset().x);
}

} // namespace

void IdleState::OnEnter()
{
    characterBase->ToggleMovementAnim(false);
    characterBase->SetSplineFollowSpeed(0, true, 0);
}

void AutoRunWhileHorizontalMovementState::OnEnter()
{
    characterBase->SetSplineFollowSpeed(characterSettings->VerticalSpeed());
    characterBase->ToggleMovementAnim(true);
    ChangeCamera(cameraFollower, RunCamera);
    StartDrag(*characterBase, *splineFollower, screenDeltaX);
}

void AutoRunWhileHorizontalMovementState::OnFingerUpdate(const Finger& finger)
{
    screenDeltaX = finger.isUp ? 0 : finger.scaledDelta.x;
}

void AutoRunWhileHorizontalMovementState::StateUpdate()
{
    CharacterBase& character = *characterBase;
    const bool isStanding = character.IsAlive() && IsOnGround(character);
    // While the runner is down, dead or barred from moving, no step runs and the target offset
    // stays as it was.
    if (isStanding && character.canMove)
        currentMotionOffset =
            Steering::Step(character, *splineFollower, *characterSettings, screenDeltaX, currentMotionOffset);
    if (isStanding && characterSettings->RotateActive() && character.skinTrans) {
        targetRotation = Steering::TargetRotation(*characterSettings, screenDeltaX);
        Steering::TurnSkin(*character.skinTrans, targetRotation);
    }
}

void AutoRunWhileHorizontalMovementState::StateLateUpdate()
{
    if (cameraFollower)
        cameraFollower->SetHorizontalPosition(*splineFollower);
    // StateUpdate works the turn out afresh from the drag, so no old target is carried over.
    if (characterSettings->RotateActive())
        targetRotation = 0;
}

void TapAndHoldMovementState::OnEnter()
{
    // Entry sets no speed; this state changes it only when a finger goes down or lifts.
    characterBase->ToggleMovementAnim(false);
    ChangeCamera(cameraFollower, RunCamera);
}

void TapAndHoldMovementState::OnFingerUpdate(const Finger& finger)
{
    if (finger.isDown) {
        characterBase->ToggleMovementAnim(true);
        characterBase->SetSplineFollowSpeed(characterSettings->VerticalSpeed());
    }
    // Tested after isDown, so an update that carries both flags ends with the runner stopped.
    if (finger.isUp) {
        characterBase->ToggleMovementAnim(false);
        characterBase->SetSplineFollowSpeed(0);
    }
}

void TapAndHoldMovementState::StateLateUpdate()
{
    if (cameraFollower)
        cameraFollower->SetHorizontalPosition(*splineFollower);
}

void TapAndHoldWhileHorizontalMovementState::OnEnter()
{
    characterBase->ToggleMovementAnim(false);
    ChangeCamera(cameraFollower, RunCamera);
    StartDrag(*characterBase, *splineFollower, screenDeltaX);
}

void TapAndHoldWhileHorizontalMovementState::OnFingerUpdate(const Finger& finger)
{
    screenDeltaX = finger.scaledDelta.x;
    if (finger.isDown) {
        characterBase->ToggleMovementAnim(true);
        characterBase->SetSplineFollowSpeed(characterSettings->VerticalSpeed());
    }
    if (finger.isUp) {
        // Overrides the delta stored above, so the movement reported with the lift isn't steered.
        screenDeltaX = 0;
        characterBase->ToggleMovementAnim(false);
        characterBase->SetSplineFollowSpeed(0);
    }
}

void TapAndHoldWhileHorizontalMovementState::StateUpdate()
{
    currentMotionOffset =
        Steering::Step(*characterBase, *splineFollower, *characterSettings, screenDeltaX, currentMotionOffset);
    if (characterSettings->RotateActive()) {
        targetRotation = Steering::TargetRotation(*characterSettings, screenDeltaX);
        // The turn goes into the follower's rotation offset, where the auto run turns the skin
        // instead.
        Steering::TurnPath(*splineFollower, targetRotation);
    }
}

void TapAndHoldWhileHorizontalMovementState::StateLateUpdate()
{
    if (cameraFollower)
        cameraFollower->SetHorizontalPosition(*splineFollower);
    if (characterSettings->RotateActive())
        targetRotation = 0;
}

void FinishState::OnEnter()
{
    CharacterBase& character = *characterBase;
    character.SetSplineFollowSpeed(0, true, 0.1f, Ease::OutSine);
    character.PlayWonAnimation();
    ChangeCamera(cameraFollower, FinishCamera);
    Tweens::Play("Finish");
    if (const Ref<ProgressBarBase> bar = character.progressBarBase())
        bar->GetGameObject().SetActive(false);

    // The runner turns about to face the finish camera.
    const Ref<Engine::SplineFollower> follower = splineFollower;
    const Vector3 atEntry = follower->RotationOffset();
    Tweens::Value(character, atEntry.y, 180.f, 0.25f,
                  [follower, atEntry](float yaw) {
                      // The tween outlives this call, so the follower is checked again at each
                      // step.
                      if (follower)
                          follower->SetRotationOffset({atEntry.x, yaw, atEntry.z});
                  })
        .SetEase(Ease::OutSine)
        .SetDelay(0.1f)
        .OnComplete(character, [] {
            // The manager is looked up only when the turn ends, and nothing happens if there is
            // none by then.
            if (const Ref<GameManager> manager = Vyra::GetService<GameManager>())
                manager->FinishGameAsync(false);
        });
}

void StateChanger::TriggerEnter(CharacterBase& character)
{
    character.ChangeState("FinishState");
}

} // namespace Orvane
