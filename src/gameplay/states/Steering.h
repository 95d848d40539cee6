#pragma once

/// How the drag states turn a finger's movement into the runner's sideways offset and turn.

#include "platform/math/Vector.h"
#include "platform/object/Ref.h"

namespace Engine {
class SplineFollower;
class Transform;
} // namespace Engine

namespace Orvane {

class CameraFollower;
class CharacterBase;
class CharacterSettings;

namespace Steering {

/// Chooses a camera of the rig, when the character has one.
void ChangeCamera(const Engine::Ref<CameraFollower>& rig, int index);

/// Whether the character stands, and is not lying after a push.
bool IsOnGround(CharacterBase& character);

/// A drag state starts from where the runner stands, with no finger movement.
void StartDrag(CharacterBase& character, Engine::SplineFollower& follower, float& screenDeltaX);

/// Adds the finger's share of the screen's width to the target offset, and moves the follower's offset toward it.
/// Gives the new target.
Engine::Vector2 Step(CharacterBase& character, Engine::SplineFollower& follower, const CharacterSettings& settings,
                     float screenDeltaX, Engine::Vector2 currentMotionOffset);

/// The turn that the finger asks for, within the settings' limits.
float TargetRotation(const CharacterSettings& settings, float screenDeltaX);

/// Swings the skin toward a pure yaw of `targetRotation`.
void TurnSkin(Engine::Transform& skin, float targetRotation);

/// Turns the follower's rotation offset toward a yaw of `targetRotation`.
void TurnPath(Engine::SplineFollower& follower, float targetRotation);

} // namespace Steering

} // namespace Orvane
