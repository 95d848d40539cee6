/*
 * Builds keyframe curves and samples them. The builders all feed AddKey, which keeps the keys
 * sorted with no two at one time, and Evaluate leans on that order for its binary search and its
 * division by the segment's span. A vector curve is three such curves made from the same points,
 * one for each axis.
 */
#include "platform/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Points that share a time or run backwards give a level slope instead of a division by zero.
float Slope(Vector2 from, Vector2 to)
{
    return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0;
}

template <class Make>
Vector3Curve ByAxis(std::initializer_list<Vector3Curve::Point> points, Make make)
{
    std::vector<Vector2> xs;
    std::vector<Vector2> ys;
    std::vector<Vector2> zs;
    for (const auto& point : points) {
        xs.emplace_back(point.time, point.value.x);
        ys.emplace_back(point.time, point.value.y);
        zs.emplace_back(point.time, point.value.z);
    }
    return {make(xs), make(ys), make(zs)};
}

// Equal tangents along the chord make a cubic segment straight. Slopes come from the points as
// listed, before AddKey sorts them, so the points must be in time order. Through (0, 0), (1, 2),
// (3, 2) the middle key gets 2 in and 0 out.
AnimationCurve LinearThrough(const std::vector<Vector2>& points)
{
    AnimationCurve curve;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float in = i > 0 ? Slope(points[i - 1], points[i]) : 0;
        const float out = i + 1 < points.size() ? Slope(points[i], points[i + 1]) : 0;
        curve.AddKey({points[i].x, points[i].y, in, out});
    }
    return curve;
}

AnimationCurve SmoothThrough(const std::vector<Vector2>& points)
{
    AnimationCurve curve;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const bool isInner = i > 0 && i + 1 < points.size();
        // For (0, 0), (1, 3), (2, 2) the middle slope is (2 - 0) / (2 - 0) = 1.
        const float slope = isInner ? Slope(points[i - 1], points[i + 1]) : 0;
        curve.AddKey({points[i].x, points[i].y, slope, slope});
    }
    return curve;
}

} // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
{
    for (const Keyframe& key : keys)
        AddKey(key);
}

AnimationCurve AnimationCurve::Linear(std::initializer_list<Vector2> points)
{
    return LinearThrough(points);
}

AnimationCurve AnimationCurve::Smooth(std::initializer_list<Vector2> points)
{
    return SmoothThrough(points);
}

int AnimationCurve::AddKey(Keyframe key)
{
    const auto place =
        std::lower_bound(_keys.begin(), _keys.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
    const auto index = place - _keys.begin();
    if (place != _keys.end() && place->time == key.time)
        *place = key;
    else
        _keys.insert(place, key);
    return int(index);
}

float AnimationCurve::Evaluate(float time) const
{
    if (_keys.empty())
        return 0;
    // Written as a negation so that a NaN time also ends here.
    if (!(time > _keys.front().time))
        return _keys.front().value;
    if (time >= _keys.back().time)
        return _keys.back().value;

    // The time now lies strictly inside the keys, so the search finds neither the first key nor
    // the end, and a.time <= time < b.time keeps the span above zero.
    const auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    // Tangents are slopes per second; the segment runs from 0 to 1, so they are scaled by its
    // span.
    const float m0 = a.outTangent * span;
    const float m1 = b.inTangent * span;
    if (!std::isfinite(m0) || !std::isfinite(m1))
        return a.value;

    // A cubic Hermite segment.
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * m0 + (3 * s2 - 2 * s3) * b.value + (s3 - s2) * m1;
}

Vector3Curve Vector3Curve::Linear(std::initializer_list<Point> points)
{
    return ByAxis(points, LinearThrough);
}

Vector3Curve Vector3Curve::Smooth(std::initializer_list<Point> points)
{
    return ByAxis(points, SmoothThrough);
}

float Vector3Curve::EndTime() const
{
    return std::max({x.EndTime(), y.EndTime(), z.EndTime()});
}

} // namespace Engine
