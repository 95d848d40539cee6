/*
 * Steers a runner whose forward speed is zero. The finger handler keeps the latest horizontal
 * drag, and each update turns it into a clamped sideways offset and a turn of the body.
 */
#include "gameplay/columns/ColumnState.h"

#include "gameplay/characters/CharacterBase.h"
#include "gameplay/characters/CharacterSettings.h"
#include "platform/Application.h"
#include "platform/Spline.h"
#include "platform/Time.h"
#include "platform/math/Scalar.h"

#include <algorithm>

namespace Orvane {

using namespace Engine;

void ColumnState::OnEnter()
{
    characterBase->SetSplineFollowSpeed(0, true, 0);
    screenDeltaX = 0;
    // Starting from the follower's present offset keeps the runner from sliding to the middle on
    // entry.
    currentHorizontalValue = splineFollower->MotionOffset().x;
}

void ColumnState::OnFingerUpdate(const Finger& finger)
{
    screenDeltaX = finger.isUp ? 0 : finger.scaledDelta.x;
}

void ColumnState::StateUpdate()
{
    const Vector2 limits = characterBase->LimitedMotionPositionX();
    // A drag of 540 on a screen 1080 wide shifts the target by half of HorizontalSpeed(). The
    // lower bound of 1 prevents a division by zero.
    currentHorizontalValue = Clamp(currentHorizontalValue + screenDeltaX / float(std::max(Screen::Width(), 1)) *
                                                                characterSettings->HorizontalSpeed(),
                                   limits.x, limits.y);
    currentMotionOffset = {currentHorizontalValue, 0};
    splineFollower->SetMotionOffset(
        Lerp(splineFollower->MotionOffset(), currentMotionOffset, Clamp01(Time::Delta() * 10)));

    const Vector2 turn = characterSettings->LimitedMotionRotationY();
    targetRotation = Clamp(screenDeltaX * 20, turn.x, turn.y);
    Vector3 rotation = splineFollower->RotationOffset();
    // Each update covers 15% of the remaining angle: from 0 towards 20 it gives 3, then 5.55.
    rotation.y = LerpUnclamped(rotation.y, targetRotation, 0.15f);
    splineFollower->SetRotationOffset(rotation);
}

void ColumnState::StateLateUpdate()
{
    if (characterSettings->RotateActive())
        targetRotation = 0;
}

} // namespace Orvane
