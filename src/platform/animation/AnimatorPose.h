#pragma once

/// The values that an animator's clips drive on the objects beneath it, and the blend of them in one frame. Private to
/// the engine layer.

#include "platform/animation/AnimationClip.h"
#include "platform/object/Ref.h"

#include <vector>

namespace Engine {

class AnimatedFloats;
class Component;
class Transform;

class AnimatorPose {
public:
    /// Takes the clip in, once however often it is given, and returns its index.
    int AddClip(const AnimationClip& clip);
    const AnimationClip& Clip(int index) const { return *_clips[std::size_t(index)].clip; }
    /// Forgets the clips; the objects' rests are kept for the next bind.
    void ClearClips();

    /// Finds what the clips animate under `root`. An object bound before keeps the rest it had then, not the pose it
    /// was last given.
    void Bind(Transform& root);
    bool IsBound() const { return _isBound; }
    void Unbind() { _isBound = false; }

    /// A frame's blend: `Begin`, any number of `Add` and `AddFrozen`, then `End`. Whatever share of a value the
    /// clips leave is filled from its rest.
    void Begin();
    /// The clip at `passes` through it, with this share.
    void Add(int clip, double passes, float share);
    /// The pose that `Freeze` kept, with this share.
    void AddFrozen(float share);
    void End();

    /// Keeps the last blended pose, to fade from.
    void Freeze() { _frozen = _pose; }
    /// Gives the objects the blended pose.
    void Apply();

private:
    enum class Kind { Position, Rotation, Scale, Float };

    /// One animated value of one object, the sum of the clips' shares of it in this frame.
    struct Channel {
        Kind kind;
        Ref<Component> target; ///< The transform, or the component of the float.
        AnimatedFloats* floats = nullptr;
        int index = -1;
        Vector4 rest{};
        Vector4 sum{};
        float weight = 0;
    };

    struct Curve {
        const Vector3Curve* vector = nullptr;
        const AnimationCurve* number = nullptr;
        Kind kind;
        int channel;
    };

    struct BoundClip {
        const AnimationClip* clip;
        std::vector<Curve> curves;
    };

    int ChannelFor(Kind kind, Component& target, AnimatedFloats* floats, int index, const std::vector<Channel>& before);
    static void AddTo(Channel& channel, Vector4 value, float share);

    bool _isBound = false;
    std::vector<BoundClip> _clips;
    std::vector<Channel> _channels;
    std::vector<Vector4> _pose;
    std::vector<Vector4> _frozen;
};

} // namespace Engine
