/*
 * Joins press-to-run with drag steering. Finger updates start or stop the follower and store the
 * sideways delta, which StateUpdate turns into an offset and, if the settings allow, a yaw of the
 * follower. StateLateUpdate then places the camera.
 */
#include "gameplay/states/TapAndHoldWhileHorizontalMovementState.h"

#include "gameplay/cameras/CameraFollower.h"
#include "gameplay/characters/CharacterBase.h"
#include "gameplay/characters/CharacterSettings.h"
#include "gameplay/states/Steering.h"
#include "platform/Spline.h"

namespace Orvane {

using namespace Engine;

void TapAndHoldWhileHorizontalMovementState::OnEnter()
{
    characterBase->ToggleMovementAnim(false);
    Steering::ChangeCamera(cameraFollower, CameraFollower::RunCamera);
    // Resets the delta and takes the follower's present offset as the base that later steps add
    // to.
    Steering::StartDrag(*characterBase, *splineFollower, screenDeltaX);
}

void TapAndHoldWhileHorizontalMovementState::OnFingerUpdate(const Finger& finger)
{
    screenDeltaX = finger.scaledDelta.x;
    if (finger.isDown) {
        characterBase->ToggleMovementAnim(true);
        characterBase->SetSplineFollowSpeed(characterSettings->VerticalSpeed());
    }
    if (finger.isUp) {
        // Clearing the delta stops the target from moving on; the follower still eases toward the
        // target already set.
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
        Steering::TurnPath(*splineFollower, targetRotation);
    }
}

void TapAndHoldWhileHorizontalMovementState::StateLateUpdate()
{
    if (cameraFollower)
        cameraFollower->SetHorizontalPosition(*splineFollower);
    // The follower keeps the yaw it has reached; only the requested turn is cleared.
    if (characterSettings->RotateActive())
        targetRotation = 0;
}

} // namespace Orvane
