/*
 * Answers distance and placement queries over a curve that is measured lazily: changing points
 * only clears `_isMeasured`, and the next query measures again through Curve. The track also keeps
 * its triggers sorted by percent, and the links that nodes add when they connect and remove when
 * they are destroyed.
 */
#include "platform/spline/SplineTrack.h"

#include "platform/scene/Transform.h"
#include "platform/spline/SplineNode.h"
#include "platform/spline/SplinePercent.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Engine {

namespace {

void CheckFinite(Vector3 point)
{
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z))
        throw std::invalid_argument("A track point is not finite");
}

} // namespace

void SplineTrack::SetPoints(std::vector<Vector3> points)
{
    // Every point is checked before any is stored, so a throw leaves the track as it was.
    std::for_each(points.begin(), points.end(), CheckFinite);
    _points = std::move(points);
    _isMeasured = false;
}

void SplineTrack::SetPoint(int index, Vector3 position)
{
    if (index < 0 || index >= PointCount())
        throw std::out_of_range("No track point " + std::to_string(index));
    CheckFinite(position);
    _points[index] = position;
    _isMeasured = false;
}

void SplineTrack::Rebuild()
{
    _curve = SplineCurve(_points);
    _isMeasured = true;
}

// Const queries may write the mutable curve here, so calls from several threads need outside
// locking even if they only read.
const SplineCurve& SplineTrack::Curve() const
{
    if (!_isMeasured) {
        _curve = SplineCurve(_points);
        _isMeasured = true;
    }
    return _curve;
}

double SplineTrack::LengthBetween(double from, double to) const
{
    return std::abs(ClampPercent(to) - ClampPercent(from)) * Length();
}

double SplineTrack::DistanceAt(double percent) const
{
    return ClampPercent(percent) * Length();
}

double SplineTrack::PercentAt(double distance) const
{
    const double length = Length();
    return length > 0 ? ClampPercent(distance / length) : 0;
}

double SplineTrack::Travel(double from, double distance, SplineDirection direction) const
{
    const double length = Length();
    if (length <= 0)
        return ClampPercent(from);
    // On a length of 100, going 30 forward from 0.9 gives 1.2, which is clamped to 1.
    return ClampPercent(ClampPercent(from) + SignOf(direction) * distance / length);
}

SplineSample SplineTrack::Place(Transform& transform, double percent, Vector2 offset, Quaternion turn) const
{
    const SplineSample sample = Evaluate(percent);
    transform.SetPosition(sample.Offset(offset));
    // The turn stands on the right of the product, so it applies about the track's own axes and
    // not the world's.
    transform.SetRotation(sample.Rotation() * turn);
    return sample;
}

SplineTrigger& SplineTrack::AddTrigger(double percent, SplineTrigger::Type type)
{
    auto trigger = std::make_shared<SplineTrigger>(ClampPercent(percent), type);
    // Finds the place behind triggers of equal percent, which keeps the order of addition. The
    // reference returned stays valid through later insertions, since the vector shifts pointers
    // and not the triggers themselves.
    const auto place = std::upper_bound(_triggers.begin(), _triggers.end(), trigger->Percent(),
                                        [](double p, const auto& other) { return p < other->Percent(); });
    return **_triggers.insert(place, std::move(trigger));
}

std::vector<SplineTrack::NodeAt> SplineTrack::Nodes() const
{
    std::vector<NodeAt> nodes;
    for (const NodeAt& link : _nodes) {
        // Skipped but not erased: a link to point 5 counts again once the track has at least six
        // points.
        if (link.node && link.pointIndex < PointCount())
            nodes.push_back(link);
    }
    return nodes;
}

void SplineTrack::Link(SplineNode& node, int pointIndex)
{
    _nodes.push_back({node, pointIndex});
}

void SplineTrack::Unlink(const SplineNode& node)
{
    std::erase_if(_nodes, [&](const NodeAt& link) { return !link.node || link.node.Get() == &node; });
}

} // namespace Engine
