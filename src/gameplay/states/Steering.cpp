/*
 * Turns finger movement into sideways offset and yaw for the states that drag. StartDrag must come
 * first, as Step adds to the horizontal value it sets. Step moves the target at once but the
 * follower only part of the way, while TargetRotation gives the yaw that TurnSkin or TurnPath
 * approaches.
 */
#include "gameplay/states/Steering.h"

#include "gameplay/cameras/CameraFollower.h"
#include "gameplay/characters/CharacterBase.h"
#include "gameplay/characters/CharacterSettings.h"
#include "gameplay/deaths/PlayerDeath.h"
#include "platform/Application.h"
#include "platform/Spline.h"
#include "platform/Time.h"

namespace Orvane::Steering {

using namespace Engine;

namespace {

/// The share of a turn's gap that closes in each frame, whatever the frame's length.
constexpr float TurnFactor = 0.15f;
/// Degrees of turn for each pixel of finger movement in a frame.
constexpr float TurnPerPixel = 20;

} // namespace

void ChangeCamera(const Ref<CameraFollower>& rig, int index)
{
    if (rig)
        rig->ChangeCamera(index);
}

bool IsOnGround(CharacterBase& character)
{
    const Ref<PlayerDeath> death = character.playerDeath();
    return !death || death->isPlayerOnGround;
}

void StartDrag(CharacterBase& character, SplineFollower& follower, float& screenDeltaX)
{
    screenDeltaX = 0;
    character.SetCurrentHorizontalValue(follower.MotionOffset().x);
}

Vector2 Step(CharacterBase& character, SplineFollower& follower, const CharacterSettings& settings, float screenDeltaX,
             Vector2 currentMotionOffset)
{
    // At least 1, so a screen that reports no width can't cause a division by zero.
    const float width = float(std::max(Screen::Width(), 1));
    // Dragging 108 pixels on a 1080-pixel screen at a horizontal speed of 10 adds 1 to the value.
    character.SetCurrentHorizontalValue(character.CurrentHorizontalValue() +
                                        screenDeltaX / width * settings.HorizontalSpeed());
    currentMotionOffset.x = character.CurrentHorizontalValue();
    // The share closed grows with frame time: 0.2 for a 0.02 s frame, and all of it from 0.1 s up.
    follower.SetMotionOffset(Lerp(follower.MotionOffset(), currentMotionOffset, Clamp01(Time::Delta() * 10)));
    return currentMotionOffset;
}

float TargetRotation(const CharacterSettings& settings, float screenDeltaX)
{
    const Vector2 limits = settings.LimitedMotionRotationY();
    // With limits of -30 and 30, 1 pixel gives 20 degrees, while 3 pixels give 60, cut to 30.
    return Clamp(screenDeltaX * TurnPerPixel, limits.x, limits.y);
}

void TurnSkin(Transform& skin, float targetRotation)
{
    const float yaw = skin.LocalEulerAngles().y;
    // Both ends are pure yaws, so any pitch or roll on the skin is dropped.
    skin.SetLocalRotation(Slerp(Euler(0, yaw, 0), Euler(0, targetRotation, 0), TurnFactor));
}

void TurnPath(SplineFollower& follower, float targetRotation)
{
    Vector3 offset = follower.RotationOffset();
    // A plain blend of numbers: from 0 toward 40 it gives 6, then 11.1. Pitch and roll are kept.
    offset.y = LerpUnclamped(offset.y, targetRotation, TurnFactor);
    follower.SetRotationOffset(offset);
}

} // namespace Orvane::Steering
