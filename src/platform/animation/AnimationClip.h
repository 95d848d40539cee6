#pragma once

#include "platform/animation/AnimationCurve.h"
#include "platform/assets/Asset.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// How one object under the animated root moves. Absent curves leave that part of the object alone.
struct BoneTrack {
    /// Names of children from the animated object down, joined by "/"; empty for the object itself.
    std::string path;
    std::optional<Vector3Curve> position;
    std::optional<Vector3Curve> rotation; ///< Local Euler angles, in degrees.
    std::optional<Vector3Curve> scale;
};

/// A named number on a component of the object at `path`: a blend shape weight, a material float.
struct FloatTrack {
    std::string path;
    std::string property;
    AnimationCurve curve;
};

/// At `time` in the clip, the handler named `functionName` runs on the animated object's receivers.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
};

/// Keyframed motion of a skeleton, shared by every animator that plays it.
class AnimationClip final : public Cloneable<AnimationClip> {
public:
    /// Seconds; 0 takes the last key or event.
    float length = 0;
    bool isLooping = false;
    std::vector<BoneTrack> bones;
    std::vector<FloatTrack> floats;
    std::vector<AnimationEvent> events;

    /// Never below one frame at 60 frames a second, so that a single pose still has a length to play.
    float Length() const;
};

} // namespace Engine
