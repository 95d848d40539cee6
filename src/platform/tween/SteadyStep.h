#pragma once

/// What a step of a tween of a transform's vector reads while it runs inside a restarting loop: the runner keeps one
/// beside each timeline it steps, side by side in the order of the steps, so that such a step reads one cache line and
/// writes its target, and the timeline is left alone. Private to the engine layer.

#include "platform/object/Handle.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Timeline.h"

#include <cmath>

namespace Engine {

/// What of a transform a vector tween moves.
enum class Channel : unsigned char { Position, LocalPosition, LocalScale };

/// Every axis, for a vector tween that moves all three.
constexpr int AllAxes = -1;

template <Channel C>
Vector3 Read(const Transform& target)
{
    if constexpr (C == Channel::Position)
        return target.Position();
    else if constexpr (C == Channel::LocalPosition)
        return target.LocalPosition();
    else
        return target.LocalScale();
}

template <Channel C>
void Write(Transform& target, const Vector3& value)
{
    if constexpr (C == Channel::Position) {
        // At the root a position is its own local position, which is written in place.
        if (target.Parent())
            target.SetPosition(value);
        else
            target.SetLocalPosition(value);
    } else if constexpr (C == Channel::LocalPosition) {
        target.SetLocalPosition(value);
    } else {
        target.SetLocalScale(value);
    }
}

/// Shows a vector tween `along` its change: the one way both the timeline and its steady step write the target.
template <Channel C, int Axis>
void ShowVector(Transform& target, const Vector3& start, const Vector3& change, float along, bool isSnapping)
{
    Vector3 value = start + change * along;
    if (isSnapping)
        value = glm::round(value);
    if constexpr (Axis == AllAxes) {
        Write<C>(target, value);
    } else {
        Vector3 now = Read<C>(target);
        now[Axis] = value[Axis];
        Write<C>(target, now);
    }
}

struct alignas(64) SteadyStep {
    /// A channel and an axis, or nothing when the timeline steps itself.
    enum class Kind : unsigned char {
        None,
        Position,
        PositionX,
        PositionY,
        PositionZ,
        LocalPosition,
        LocalPositionX,
        LocalPositionY,
        LocalPositionZ,
        LocalScale,
        LocalScaleX,
        LocalScaleY,
        LocalScaleZ,
    };

    template <Channel C, int Axis>
    static constexpr Kind KindOf()
    {
        constexpr int channel = C == Channel::Position ? 0 : C == Channel::LocalPosition ? 1 : 2;
        return Kind(1 + channel * 4 + Axis + 1);
    }

    /// Steps it on by `seconds`; false, having changed nothing, when the step leaves the loop or the owner is gone,
    /// which the timeline's own way handles.
    bool Advance(float seconds)
    {
        const double at = position + seconds;
        if (!(at < loopEnd) || !owner.IsAlive())
            return false;
        position = at;
        // Only restarting loops are stepped so, which go the same way whatever the loop. The inverse of the duration
        // is worked out as the timeline works it out, which leaves room for the rest in one cache line.
        const double t = 1 - (loopEnd - at) * (1 / double(duration));
        const float along =
            Timeline::Fraction(ease, LoopType::Restart, 0, t) + Timeline::Increment(LoopType::Restart, 0);
        // Most tweens move a whole position, which is written here; the rest take a call.
        if (kind == Kind::Position)
            ShowVector<Channel::Position, AllAxes>(*target, start, change, along, isSnapping);
        else if (kind == Kind::LocalPosition)
            ShowVector<Channel::LocalPosition, AllAxes>(*target, start, change, along, isSnapping);
        else
            ShowOther(along);
        return true;
    }

    double position = 0; ///< Of the timeline's whole time; the timeline's own is behind while this runs.
    double loopEnd = 0;
    Vector3 start = Zero;
    Vector3 change = Zero;
    Transform* target = nullptr;
    Handle owner;
    float duration = 0; ///< Of one loop.
    Kind kind = Kind::None;
    Ease ease = DefaultEase;
    bool isSnapping : 1 = false;
    bool isUnscaled : 1 = false;

private:
    void ShowOther(float along) const;
};

} // namespace Engine
