#pragma once

/// Tweens of a transform, which owns them.

#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace Engine::Tweens {

enum class Axis { X, Y, Z };

Tween Move(Transform& target, Vector3 end, float seconds);
Tween LocalMove(Transform& target, Vector3 end, float seconds);

/// Along one axis, leaving the other two to whoever else moves them.
Tween Move(Transform& target, Axis axis, float end, float seconds);
Tween LocalMove(Transform& target, Axis axis, float end, float seconds);

Tween Scale(Transform& target, Vector3 end, float seconds);

/// To the given Euler angles, each the shorter way round. When relative it turns by them instead, about the target's
/// own axes and as far as they say.
Tween LocalRotate(Transform& target, Vector3 degrees, float seconds);

/// To a world position in `jumps` arcs, each `power` above the straight line.
Tween Jump(Transform& target, Vector3 end, float power, int jumps, float seconds);

struct ShakeSettings {
    int vibrato = 10;      ///< Changes of direction a second.
    float randomness = 90; ///< How many degrees each may stray from straight back.
    bool fadesOut = true;
};

/// Shakes and punches are offsets that end at nothing, so several at once still leave the target where it was.
Tween ShakePosition(Transform& target, Vector3 strength, float seconds, ShakeSettings settings = {});
Tween ShakeRotation(Transform& target, Vector3 degrees, float seconds, ShakeSettings settings = {});

/// Out by `punch`, then to and fro. `elasticity` is how far, from 0 to 1, it swings to the other side.
Tween PunchScale(Transform& target, Vector3 punch, float seconds, int vibrato = 10, float elasticity = 1);

} // namespace Engine::Tweens
