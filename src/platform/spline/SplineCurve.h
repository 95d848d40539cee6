#pragma once

#include "platform/spline/SplineSample.h"

#include <glm/ext/vector_double3.hpp>

#include <utility>
#include <vector>

namespace Engine {

/// The geometry of a track: a smooth curve through its control points, measured along its length so that a percent is
/// exactly a share of the distance from the start. Fewer than two points make a curve of length 0.
class SplineCurve {
public:
    SplineCurve() = default;
    /// Throws `std::invalid_argument` for a point that is not finite.
    explicit SplineCurve(std::vector<Vector3> points);

    const std::vector<Vector3>& Points() const { return _points; }
    double Length() const { return _length; }

    /// Where control point `index` lies, as a percent. Throws `std::out_of_range` for an index that is not a point's.
    double PointPercent(int index) const;

    /// A percent outside 0 to 1 is clamped; not-a-number counts as 0.
    SplineSample Evaluate(double percent) const;
    Vector3 EvaluatePosition(double percent) const;

    /// The percent of the curve's point nearest to `point`.
    double Project(Vector3 point) const;

private:
    /// One cubic piece from a point to the next, with tangents that make the joints smooth.
    struct Segment {
        glm::dvec3 start;
        glm::dvec3 end;
        glm::dvec3 startTangent; ///< Scaled by the chord, as the cubic takes it.
        glm::dvec3 endTangent;
        glm::dvec3 heading; ///< Where the curve stands still, the way its points lead on.
        int firstSample;
        int sampleCount;
    };

    /// The table that measures the curve: points at even steps of each segment's parameter, and the exact length of
    /// the curve up to each.
    struct Sample {
        int segment;
        double u;
        double distance;
        glm::dvec3 position;
    };

    /// A place on the curve: a segment and its parameter.
    struct Place {
        int segment;
        double u;
    };

    glm::dvec3 PositionAt(Place place) const;
    glm::dvec3 VelocityAt(Place place) const;
    /// The length of the curve between two parameters of one segment.
    double LengthWithin(int segment, double from, double to) const;
    /// The parameter at which the table's `edge` (from its sample to the next) ends.
    double EdgeEnd(int edge) const;
    Place PlaceOnEdge(int edge, double fraction) const;
    double DistanceOf(int edge, Place place) const;
    Place Locate(double distance, int& edge) const;
    SplineSample SampleAt(Place place, double percent) const;

    std::vector<Vector3> _points;
    std::vector<Segment> _segments;
    std::vector<Sample> _samples;
    double _length = 0;
};

} // namespace Engine
