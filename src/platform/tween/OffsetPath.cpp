/*
 * Lays out shakes and punches as a list of offsets with the time at which each is reached, and
 * reads positions between them. A LayOut call fills both vectors in place, and At then
 * interpolates within the segment that holds t. The last offset is zero, so the target returns to
 * where it was.
 */
#include "platform/tween/OffsetPath.h"

#include "platform/math/Scalar.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// A mask of ones and zeros that keeps random directions off the axes without strength.
Vector3 AxesOf(Vector3 strength)
{
    return {strength.x != 0 ? 1.f : 0.f, strength.y != 0 ? 1.f : 0.f, strength.z != 0 ? 1.f : 0.f};
}

/// Always two draws, so that the effects' sequence does not depend on the directions drawn.
Vector3 Turn(Vector3 direction, float maxDegrees, Vector3 axes, RandomGenerator& random)
{
    const float angle = random.Range(-maxDegrees, maxDegrees) * DegreesToRadians;
    const Vector3 other = random.OnUnitSphere() * axes;
    // Removing the part along direction leaves a perpendicular side, so the cosine and sine below
    // turn the direction without changing its length.
    const Vector3 side = Normalized(other - direction * Dot(other, direction));
    // Along a single axis there is no side to turn to.
    if (Length(side) == 0)
        return direction;
    return direction * std::cos(angle) + side * std::sin(angle);
}

} // namespace

int OffsetPath::SegmentsFor(int vibrato, float seconds)
{
    // A vibrato of 10 over 0.5 seconds gives 5 segments; over 0.1 seconds it still gives 2.
    return std::max(2, Saturate(float(vibrato) * seconds));
}

OffsetPath::OffsetPath(int segments) : _points(std::size_t(std::max(segments, 2)), Zero), _ends(_points.size(), 1.f)
{}

void OffsetPath::LayOutShake(Vector3 strength, float randomness, bool fadesOut, RandomGenerator& random)
{
    const Vector3 axes = AxesOf(strength);
    Vector3 direction = Normalized(random.OnUnitSphere() * axes);
    if (Length(direction) == 0)
        direction = Normalized(axes);

    const auto count = int(_points.size());
    for (int i = 0; i < count; ++i) {
        // With four segments the fades are 1, 0.75 and 0.5, and then the zero offset.
        const float fade = fadesOut ? float(count - i) / float(count) : 1.f;
        _points[i] = i < count - 1 ? direction * strength * fade : Zero;
        _ends[i] = float(i + 1) / float(count);
        direction = Turn(-direction, randomness, axes, random);
    }
}

void OffsetPath::LayOutPunch(Vector3 punch, float elasticity)
{
    const float back = Clamp01(elasticity);
    const auto count = int(_points.size());
    // Each swing takes a little longer than the one before, so that the punch settles rather than stops.
    const float total = float(count) * float(count + 1) / 2;
    float elapsed = 0;
    for (int i = 0; i < count; ++i) {
        const float fade = float(count - i) / float(count);
        if (i == count - 1)
            _points[i] = Zero;
        else if (i == 0)
            _points[i] = punch;
        else
            _points[i] = i % 2 == 1 ? -punch * back * fade : punch * fade;
        elapsed += float(i + 1);
        _ends[i] = elapsed / total;
    }
    // Set outright, as the divided sums may round.
    _ends.back() = 1;
}

Vector3 OffsetPath::At(float t) const
{
    // The first end later than t, which needs the ends in ascending order. At t = 1 there is none,
    // and the offset is zero.
    const std::size_t segment = std::upper_bound(_ends.begin(), _ends.end(), t) - _ends.begin();
    if (segment >= _points.size())
        return Zero;
    const float begins = segment > 0 ? _ends[segment - 1] : 0.f;
    const Vector3 from = segment > 0 ? _points[segment - 1] : Zero;
    const float span = _ends[segment] - begins;
    return LerpUnclamped(from, _points[segment], span > 0 ? Clamp01((t - begins) / span) : 1.f);
}

} // namespace Engine
