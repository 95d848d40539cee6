/*
 * Makes the timelines that move, turn, scale, arc or shake a transform, and returns handles on
 * them while the runner holds the timelines. For moves, turns, scales and jumps, Begin reads the
 * target and works out a start and a change, and Render shows the start plus a share of that
 * change. Shakes and punches differ: Begin lays out a path, and each Render adds only the
 * difference from the last offset to whatever the target holds by then.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/math/Scalar.h"
#include "platform/tween/OffsetPath.h"
#include "platform/tween/SteadyStep.h"
#include "platform/tween/TweenRunner.h"

#include <cmath>
#include <cstdint>

namespace Engine::Tweens {

namespace {

/// A position or a scale, on every axis or on one (`Axis` below 0 for all). Each kind has a class of its own, so that
/// a step is straight code.
template <Channel C, int Axis>
class VectorTimeline final : public Timeline {
public:
    VectorTimeline(Transform& target, Vector3 end, float seconds)
        : Timeline(target, seconds), _target(target), _change(end)
    {}

protected:
    void Begin() override
    {
        // Until now the change held the end.
        _start = Read<C>(_target);
        // Begin overwrites the end with the change, so it must run once per timeline: a second
        // absolute run would subtract the start from a difference. Going from 2 to 5 stores 3,
        // while a relative 5 stays 5.
        _change = isRelative ? _change : _change - _start;
        if constexpr (Axis != AllAxes) {
            // Only the chosen axis may count. For Y from (1, 2, 3) to 5, the end (0, 5, 0) gives
            // (-1, 3, -3), which becomes (0, 3, 0); otherwise Distance would include the other
            // axes.
            const float along = _change[Axis];
            _change = Zero;
            _change[Axis] = along;
        }
    }

    float Distance() const override { return Length(_change); }

    void Render(int loop, double t, bool /*isFresh*/) override
    {
        ShowVector<C, Axis>(_target, _start, _change, Fraction(loop, t) + Increment(loop), isSnapping);
    }

    // Hands over a pointer to the target and copies of the start and the change, which nothing
    // here alters after Begin, so the copies stay true.
    bool HeatKind(SteadyStep& step) const override
    {
        step.kind = SteadyStep::KindOf<C, Axis>();
        step.target = &_target;
        step.start = _start;
        step.change = _change;
        return true;
    }

private:
    Transform& _target;
    Vector3 _start = Zero;
    Vector3 _change;
};

/// A local rotation through Euler angles: to them each the shorter way, or when relative by them about the own axes.
class RotateTimeline final : public Timeline {
public:
    RotateTimeline(Transform& target, Vector3 degrees, float seconds)
        : Timeline(target, seconds), _target(target), _end(degrees)
    {}

protected:
    void Begin() override
    {
        _startRotation = _target.LocalRotation();
        _startAngles = _target.LocalEulerAngles();
        // The change is kept as angles, not as a quaternion, so a relative 720 stays two full
        // turns. Absolute angles take the shorter way: from 350 to 10 the change is 20, not -340.
        _change = isRelative ? _end
                             : Vector3(DeltaAngle(_startAngles.x, _end.x), DeltaAngle(_startAngles.y, _end.y),
                                       DeltaAngle(_startAngles.z, _end.z));
    }

    float Distance() const override { return Length(_change); }

    void Render(int loop, double t, bool /*isFresh*/) override
    {
        const Vector3 turned = _change * (Fraction(loop, t) + Increment(loop));
        if (isRelative) {
            // Multiplying on the right turns about the target's own axes. Snapping rounds the turn
            // here, but the resulting angles in the absolute case.
            _target.SetLocalRotation(_startRotation * Euler(isSnapping ? glm::round(turned) : turned));
        } else {
            const Vector3 angles = _startAngles + turned;
            _target.SetLocalRotation(Euler(isSnapping ? glm::round(angles) : angles));
        }
    }

private:
    Transform& _target;
    Vector3 _end;
    Quaternion _startRotation = NoRotation;
    Vector3 _startAngles = Zero;
    Vector3 _change = Zero;
};

/// A world position reached in arcs.
class JumpTimeline final : public Timeline {
public:
    // At least one jump, since a count of 0 would keep the arc at 0 and flatten the path.
    JumpTimeline(Transform& target, Vector3 end, float power, int jumps, float seconds)
        : Timeline(target, seconds), _target(target), _end(end), _power(power), _jumps(float(std::max(jumps, 1)))
    {}

protected:
    void Begin() override
    {
        _start = _target.Position();
        _change = isRelative ? _end : _end - _start;
    }

    float Distance() const override { return Length(_change); }

    void Render(int loop, double t, bool /*isFresh*/) override
    {
        const float eased = Fraction(loop, t);
        // Each arc is a parabola over its share of the time, which lands on the straight line again.
        const float arc = eased * _jumps - std::floor(eased * _jumps);
        Vector3 position = _start + _change * (eased + Increment(loop));
        // The product 4 * arc * (1 - arc) is 1 in the middle of an arc and 0 at its ends. With 2
        // jumps, an eased 0.25 gives arc 0.5 and the full power; an eased 0.5 gives arc 0, back on
        // the line.
        position.y += _power * 4 * arc * (1 - arc);
        _target.SetPosition(isSnapping ? glm::round(position) : position);
    }

private:
    Transform& _target;
    Vector3 _end;
    float _power;
    float _jumps;
    Vector3 _start = Zero;
    Vector3 _change = Zero;
};

enum class Offset { LocalPosition, LocalRotation, LocalScale };

// Randomness and fading are read only for a shake, elasticity only for a punch.
struct OffsetSettings {
    Offset offset;
    bool isShake;
    Vector3 strength;
    float randomness = 0;
    bool fadesOut = true;
    float elasticity = 1;
};

/// A shake or a punch. It moves the target by how far its path has come since it last moved it, so that several at
/// once add up, other motion goes on beneath them, and each leaves nothing behind when it ends.
class OffsetTimeline final : public Timeline {
public:
    OffsetTimeline(Transform& target, OffsetSettings settings, int vibrato, float seconds)
        : Timeline(target, seconds),
          _target(target),
          _settings(settings),
          _path(OffsetPath::SegmentsFor(vibrato, seconds))
    {}

protected:
    void Begin() override
    {
        if (_settings.isShake)
            _path.LayOutShake(_settings.strength, _settings.randomness, _settings.fadesOut, EffectRandom());
        else
            _path.LayOutPunch(_settings.strength, _settings.elasticity);
        _applied = Zero;
    }

    void Render(int loop, double t, bool /*isFresh*/) override
    {
        // Increment is left out, so incremental loops do not carry the offset further.
        Vector3 offset = _path.At(Fraction(loop, t));
        if (isSnapping)
            offset = glm::round(offset);
        switch (_settings.offset) {
        case Offset::LocalPosition: _target.SetLocalPosition(_target.LocalPosition() + offset - _applied); break;
        case Offset::LocalScale: _target.SetLocalScale(_target.LocalScale() + offset - _applied); break;
        case Offset::LocalRotation:
            // The last offset was multiplied on the right, so its inverse must come before the new
            // one. Rotations do not commute, and another order would leave a remainder behind.
            _target.SetLocalRotation(_target.LocalRotation() * Inverse(Euler(_applied)) * Euler(offset));
            break;
        }
        // Stored after rounding, so that the next step takes away exactly what this one added.
        // When the offset goes from 3 to 5 the target moves by 2, wherever other motion has put
        // it.
        _applied = offset;
    }

private:
    Transform& _target;
    OffsetSettings _settings;
    OffsetPath _path;
    Vector3 _applied = Zero;
};

template <class T, class... Args>
Tween Make(Args&&... args)
{
    return Tween(TweenRunner::Get().Make<T>(std::forward<Args>(args)...));
}

// The axis serves as the index, so the order X, Y, Z in the enum must match the vector's
// components.
Vector3 OnAxis(Axis axis, float value)
{
    Vector3 vector = Zero;
    vector[int(axis)] = value;
    return vector;
}

// The axis is a template argument of the timeline, so the switch turns a run-time choice into one
// of three classes.
template <Channel C>
Tween MoveAlong(Transform& target, Axis axis, float end, float seconds)
{
    const Vector3 vector = OnAxis(axis, end);
    switch (axis) {
    case Axis::X: return Make<VectorTimeline<C, 0>>(target, vector, seconds);
    case Axis::Y: return Make<VectorTimeline<C, 1>>(target, vector, seconds);
    case Axis::Z: return Make<VectorTimeline<C, 2>>(target, vector, seconds);
    }
    return {};
}

} // namespace

Tween Move(Transform& target, Vector3 end, float seconds)
{
    return Make<VectorTimeline<Channel::Position, AllAxes>>(target, end, seconds);
}

Tween LocalMove(Transform& target, Vector3 end, float seconds)
{
    return Make<VectorTimeline<Channel::LocalPosition, AllAxes>>(target, end, seconds);
}

Tween Move(Transform& target, Axis axis, float end, float seconds)
{
    return MoveAlong<Channel::Position>(target, axis, end, seconds);
}

Tween LocalMove(Transform& target, Axis axis, float end, float seconds)
{
    return MoveAlong<Channel::LocalPosition>(target, axis, end, seconds);
}

Tween Scale(Transform& target, Vector3 end, float seconds)
{
    return Make<VectorTimeline<Channel::LocalScale, AllAxes>>(target, end, seconds);
}

Tween LocalRotate(Transform& target, Vector3 degrees, float seconds)
{
    return Make<RotateTimeline>(target, degrees, seconds);
}

Tween Jump(Transform& target, Vector3 end, float power, int jumps, float seconds)
{
    return Make<JumpTimeline>(target, end, power, jumps, seconds);
}

Tween ShakePosition(Transform& target, Vector3 strength, float seconds, ShakeSettings settings)
{
    return Make<OffsetTimeline>(
        target, OffsetSettings{Offset::LocalPosition, true, strength, settings.randomness, settings.fadesOut},
        settings.vibrato, seconds);
}

Tween ShakeRotation(Transform& target, Vector3 degrees, float seconds, ShakeSettings settings)
{
    return Make<OffsetTimeline>(
        target, OffsetSettings{Offset::LocalRotation, true, degrees, settings.randomness, settings.fadesOut},
        settings.vibrato, seconds);
}

Tween PunchScale(Transform& target, Vector3 punch, float seconds, int vibrato, float elasticity)
{
    return Make<OffsetTimeline>(target, OffsetSettings{Offset::LocalScale, false, punch, 0, true, elasticity}, vibrato,
                                seconds);
}

} // namespace Engine::Tweens
