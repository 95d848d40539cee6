#include "platform/spline/SplineCurve.h"

#include "platform/spline/SplinePercent.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Engine {

namespace {

using Vector3d = glm::dvec3;

/// The table's step along a segment: short enough that the chords of the table lie close to the curve, which is
/// what the search for a nearest point relies on. The lengths themselves are exact at any step.
constexpr double SampleSpacing = 0.5;
constexpr int MinSamplesPerSegment = 8;
constexpr int MaxSamplesPerSegment = 4096;

/// Steps of the search for a nearest point; each keeps 0.618 of the interval.
constexpr int ProjectionSteps = 60;
constexpr double GoldenRatio = 0.6180339887498949;

/// Five-point Gauss-Legendre quadrature: exact for the smooth speed of a cubic over a short interval.
constexpr double QuadratureNodes[] = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831,
                                      0.9061798459386640};
constexpr double QuadratureWeights[] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889, 0.4786286704993665,
                                        0.2369268850561891};

Vector3 ToFloat(Vector3d v)
{
    return {float(v.x), float(v.y), float(v.z)};
}

Vector3d UnitOr(Vector3d v, Vector3d fallback)
{
    const double length = glm::length(v);
    return length > 1e-12 ? v / length : fallback;
}

} // namespace

SplineCurve::SplineCurve(std::vector<Vector3> points) : _points(std::move(points))
{
    for (const Vector3& point : _points) {
        if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z))
            throw std::invalid_argument("A track point is not finite");
    }
    const int count = int(_points.size());
    if (count < 2)
        return;

    // The chords between the points, as unit directions (zero where two points coincide) and lengths.
    std::vector<Vector3d> chords(count - 1);
    std::vector<double> chordLengths(count - 1);
    for (int i = 0; i + 1 < count; ++i) {
        const Vector3d chord = Vector3d(_points[i + 1]) - Vector3d(_points[i]);
        chordLengths[i] = glm::length(chord);
        chords[i] = chordLengths[i] > 0 ? chord / chordLengths[i] : Vector3d(0);
    }

    // A tangent at each point: the slope of the parabola through it and its neighbours, measured along the chords, so
    // that unevenly spaced points neither overshoot nor loop. The ends head along their chords.
    std::vector<Vector3d> tangents(count);
    tangents[0] = chords[0];
    tangents[count - 1] = chords[count - 2];
    for (int i = 1; i + 1 < count; ++i) {
        const double before = chordLengths[i - 1];
        const double after = chordLengths[i];
        if (before > 0 && after > 0)
            tangents[i] = (after * chords[i - 1] + before * chords[i]) / (before + after);
        else
            tangents[i] = before > 0 ? chords[i - 1] : chords[i];
    }

    // The way on from each segment, for where the curve has no direction of its own.
    std::vector<Vector3d> headings(count - 1, Vector3d(0, 0, 1));
    Vector3d heading(0);
    for (int i = count - 2; i >= 0; --i)
        heading = headings[i] = chordLengths[i] > 0 ? chords[i] : heading;
    for (int i = 0; i + 1 < count; ++i) {
        if (glm::length(headings[i]) == 0)
            headings[i] = i > 0 ? headings[i - 1] : Vector3d(0, 0, 1);
    }

    _segments.reserve(count - 1);
    for (int i = 0; i + 1 < count; ++i) {
        const double chord = chordLengths[i];
        const int samples =
            chord > 0 ? std::clamp(int(std::ceil(chord / SampleSpacing)), MinSamplesPerSegment, MaxSamplesPerSegment)
                      : 1;
        _segments.push_back({Vector3d(_points[i]), Vector3d(_points[i + 1]), tangents[i] * chord,
                             tangents[i + 1] * chord, headings[i], 0, samples});
    }

    double distance = 0;
    for (int s = 0; s < int(_segments.size()); ++s) {
        Segment& segment = _segments[s];
        segment.firstSample = int(_samples.size());
        for (int k = 0; k < segment.sampleCount; ++k) {
            const double u = double(k) / segment.sampleCount;
            if (k > 0)
                distance += LengthWithin(s, double(k - 1) / segment.sampleCount, u);
            _samples.push_back({s, u, distance, PositionAt({s, u})});
        }
        distance += LengthWithin(s, double(segment.sampleCount - 1) / segment.sampleCount, 1);
    }
    const int last = int(_segments.size()) - 1;
    _samples.push_back({last, 1, distance, _segments[last].end});
    _length = distance;
}

double SplineCurve::PointPercent(int index) const
{
    if (index < 0 || index >= int(_points.size()))
        throw std::out_of_range("No track point " + std::to_string(index));
    if (_length <= 0)
        return 0;
    if (index == int(_segments.size()))
        return 1;
    return _samples[_segments[index].firstSample].distance / _length;
}

SplineSample SplineCurve::Evaluate(double percent) const
{
    percent = ClampPercent(percent);
    if (_segments.empty()) {
        SplineSample sample;
        sample.position = _points.empty() ? Vector3(0) : _points.front();
        return sample;
    }
    int edge = 0;
    return SampleAt(Locate(percent * _length, edge), percent);
}

Vector3 SplineCurve::EvaluatePosition(double percent) const
{
    return Evaluate(percent).position;
}

double SplineCurve::Project(Vector3 point) const
{
    if (_length <= 0)
        return 0;
    const Vector3d target(point);

    // The nearest chord of the table, then the nearest point of the curve near it, across segment joints alike.
    const int edges = int(_samples.size()) - 1;
    int bestEdge = 0;
    double bestDistance = INFINITY;
    for (int e = 0; e < edges; ++e) {
        const Vector3d a = _samples[e].position;
        const Vector3d ab = _samples[e + 1].position - a;
        const double lengthSquared = glm::dot(ab, ab);
        const double t = lengthSquared > 0 ? std::clamp(glm::dot(target - a, ab) / lengthSquared, 0.0, 1.0) : 0.0;
        const Vector3d offset = a + ab * t - target;
        const double distance = glm::dot(offset, offset);
        if (distance < bestDistance) {
            bestDistance = distance;
            bestEdge = e;
        }
    }

    // A parameter that runs over the edges one by one: the whole part is the edge.
    const auto placeAt = [&](double g) {
        const int edge = std::min(int(g), edges - 1);
        return std::pair{edge, PlaceOnEdge(edge, g - edge)};
    };
    const auto distanceTo = [&](double g) {
        const Vector3d offset = PositionAt(placeAt(g).second) - target;
        return glm::dot(offset, offset);
    };
    double low = std::max(0, bestEdge - 1);
    double high = std::min(edges, bestEdge + 2);
    double a = high - GoldenRatio * (high - low);
    double b = low + GoldenRatio * (high - low);
    double atA = distanceTo(a);
    double atB = distanceTo(b);
    for (int step = 0; step < ProjectionSteps; ++step) {
        if (atA <= atB) {
            high = b;
            b = a;
            atB = atA;
            a = high - GoldenRatio * (high - low);
            atA = distanceTo(a);
        } else {
            low = a;
            a = b;
            atA = atB;
            b = low + GoldenRatio * (high - low);
            atB = distanceTo(b);
        }
    }
    const auto [edge, place] = placeAt((low + high) / 2);
    return ClampPercent(DistanceOf(edge, place) / _length);
}

Vector3d SplineCurve::PositionAt(Place place) const
{
    const Segment& s = _segments[place.segment];
    const double u = place.u;
    const double u2 = u * u;
    const double u3 = u2 * u;
    return (2 * u3 - 3 * u2 + 1) * s.start + (u3 - 2 * u2 + u) * s.startTangent + (-2 * u3 + 3 * u2) * s.end +
           (u3 - u2) * s.endTangent;
}

Vector3d SplineCurve::VelocityAt(Place place) const
{
    const Segment& s = _segments[place.segment];
    const double u = place.u;
    const double u2 = u * u;
    return (6 * u2 - 6 * u) * s.start + (3 * u2 - 4 * u + 1) * s.startTangent + (-6 * u2 + 6 * u) * s.end +
           (3 * u2 - 2 * u) * s.endTangent;
}

double SplineCurve::LengthWithin(int segment, double from, double to) const
{
    const double middle = (from + to) / 2;
    const double half = (to - from) / 2;
    double sum = 0;
    for (int i = 0; i < 5; ++i)
        sum += QuadratureWeights[i] * glm::length(VelocityAt({segment, middle + half * QuadratureNodes[i]}));
    return sum * half;
}

double SplineCurve::EdgeEnd(int edge) const
{
    const Sample& next = _samples[edge + 1];
    return next.segment == _samples[edge].segment ? next.u : 1.0;
}

SplineCurve::Place SplineCurve::PlaceOnEdge(int edge, double fraction) const
{
    const double start = _samples[edge].u;
    return {_samples[edge].segment, start + (EdgeEnd(edge) - start) * std::clamp(fraction, 0.0, 1.0)};
}

double SplineCurve::DistanceOf(int edge, Place place) const
{
    return _samples[edge].distance + LengthWithin(place.segment, _samples[edge].u, place.u);
}

SplineCurve::Place SplineCurve::Locate(double distance, int& edge) const
{
    distance = std::clamp(distance, 0.0, _length);
    const auto after = std::upper_bound(_samples.begin(), _samples.end(), distance,
                                        [](double d, const Sample& sample) { return d < sample.distance; });
    edge = std::clamp(int(after - _samples.begin()) - 1, 0, int(_samples.size()) - 2);

    const Sample& start = _samples[edge];
    const double edgeLength = _samples[edge + 1].distance - start.distance;
    const double wanted = distance - start.distance;
    double low = start.u;
    double high = EdgeEnd(edge);
    if (edgeLength <= 0)
        return {start.segment, low};

    // Newton's method on the length, kept inside the edge by halving where a step would leave it.
    double u = low + (high - low) * std::clamp(wanted / edgeLength, 0.0, 1.0);
    for (int step = 0; step < 32; ++step) {
        const double error = LengthWithin(start.segment, start.u, u) - wanted;
        if (std::abs(error) <= 1e-12 * (1 + _length))
            break;
        (error > 0 ? high : low) = u;
        const double speed = glm::length(VelocityAt({start.segment, u}));
        double next = speed > 0 ? u - error / speed : low;
        if (!(next > low && next < high))
            next = (low + high) / 2;
        if (next == u)
            break;
        u = next;
    }
    return {start.segment, u};
}

SplineSample SplineCurve::SampleAt(Place place, double percent) const
{
    const Vector3d forward = UnitOr(VelocityAt(place), _segments[place.segment].heading);
    const Vector3d worldUp(0, 1, 0);
    Vector3d up = worldUp - forward * glm::dot(worldUp, forward);
    // Straight up or down, the track's up leans back from where it is heading.
    up = glm::length(up) > 1e-9 ? glm::normalize(up) : glm::normalize(glm::cross(forward, Vector3d(1, 0, 0)));

    SplineSample sample;
    sample.position = ToFloat(PositionAt(place));
    sample.forward = ToFloat(forward);
    sample.up = ToFloat(up);
    sample.right = ToFloat(glm::cross(up, forward));
    sample.percent = percent;
    return sample;
}

} // namespace Engine
