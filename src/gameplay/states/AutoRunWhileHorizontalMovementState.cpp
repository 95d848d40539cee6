/*
 * Sets the running speed once on entry, then steers by drag for as long as the state lasts. Finger
 * updates only store the latest sideways delta. StateUpdate feeds it to the shared steering steps,
 * and StateLateUpdate places the camera from the follower.
 */
#include "gameplay/states/AutoRunWhileHorizontalMovementState.h"

#include "gameplay/cameras/CameraFollower.h"
#include "gameplay/characters/CharacterBase.h"
#include "gameplay/characters/CharacterSettings.h"
#include "gameplay/states/Steering.h"
#include "platform/Spline.h"

namespace Orvane {

using namespace Engine;

void AutoRunWhileHorizontalMovementState::OnEnter()
{
    characterBase->SetSplineFollowSpeed(characterSettings->VerticalSpeed());
    characterBase->ToggleMovementAnim(true);
    Steering::ChangeCamera(cameraFollower, CameraFollower::RunCamera);
    Steering::StartDrag(*characterBase, *splineFollower, screenDeltaX);
}

void AutoRunWhileHorizontalMovementState::OnFingerUpdate(const Finger& finger)
{
    // A lifted finger counts as no movement, so the last delta can't go on steering.
    screenDeltaX = finger.isUp ? 0 : finger.scaledDelta.x;
}

void AutoRunWhileHorizontalMovementState::StateUpdate()
{
    CharacterBase& character = *characterBase;
    const bool isStanding = character.IsAlive() && Steering::IsOnGround(character);
    if (isStanding && character.canMove)
        currentMotionOffset =
            Steering::Step(character, *splineFollower, *characterSettings, screenDeltaX, currentMotionOffset);
    // The turn doesn't depend on canMove, so a runner barred from stepping sideways can still
    // swing its skin.
    if (isStanding && characterSettings->RotateActive() && character.skinTrans) {
        targetRotation = Steering::TargetRotation(*characterSettings, screenDeltaX);
        Steering::TurnSkin(*character.skinTrans, targetRotation);
    }
}

void AutoRunWhileHorizontalMovementState::StateLateUpdate()
{
    if (cameraFollower)
        cameraFollower->SetHorizontalPosition(*splineFollower);
    if (characterSettings->RotateActive())
        targetRotation = 0;
}

} // namespace Orvane
