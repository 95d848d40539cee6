/*
 * Ties running to the finger: a press starts the animation and the follower, and a lift stops
 * both. There is no steering; the late update just keeps the camera on the follower.
 */
#include "gameplay/states/TapAndHoldMovementState.h"

#include "gameplay/cameras/CameraFollower.h"
#include "gameplay/characters/CharacterBase.h"
#include "gameplay/characters/CharacterSettings.h"
#include "gameplay/states/Steering.h"

namespace Orvane {

using namespace Engine;

void TapAndHoldMovementState::OnEnter()
{
    characterBase->ToggleMovementAnim(false);
    Steering::ChangeCamera(cameraFollower, CameraFollower::RunCamera);
}

void TapAndHoldMovementState::OnFingerUpdate(const Finger& finger)
{
    if (finger.isDown) {
        characterBase->ToggleMovementAnim(true);
        characterBase->SetSplineFollowSpeed(characterSettings->VerticalSpeed());
    }
    // A press and a lift in one update leave the runner stopped, since this test comes last.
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

} // namespace Orvane
