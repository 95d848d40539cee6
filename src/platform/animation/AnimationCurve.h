#pragma once

#include "platform/math/Vector.h"

#include <initializer_list>
#include <vector>

namespace Engine {

/// One key of a curve: a value at a time, and the slopes on either side of it. An infinite slope holds the value until
/// the next key.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A number that changes over time along keys, in smooth segments between them. Before its first key and after its
/// last it holds their values; without keys it is 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// The keys in any order; of two at one time, the later wins.
    AnimationCurve(std::initializer_list<Keyframe> keys);

    /// Straight lines between the points (time, value).
    static AnimationCurve Linear(std::initializer_list<Vector2> points);
    /// Through the points, level at each end, each inner key's slope that of its two neighbours' chord.
    static AnimationCurve Smooth(std::initializer_list<Vector2> points);
    static AnimationCurve Constant(float value) { return {{0, value, 0, 0}}; }

    float Evaluate(float time) const;

    /// Keeps the keys in time order, and replaces one at the same time. Returns the key's index.
    int AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }
    /// The time of the last key, or 0.
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

private:
    std::vector<Keyframe> _keys;
};

/// Three curves that move a vector together.
struct Vector3Curve {
    AnimationCurve x;
    AnimationCurve y;
    AnimationCurve z;

    struct Point {
        float time;
        Vector3 value;
    };

    static Vector3Curve Linear(std::initializer_list<Point> points);
    static Vector3Curve Smooth(std::initializer_list<Point> points);

    Vector3 Evaluate(float time) const { return {x.Evaluate(time), y.Evaluate(time), z.Evaluate(time)}; }
    float EndTime() const;
};

} // namespace Engine
