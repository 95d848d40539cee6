#pragma once

#include "platform/scene/Component.h"
#include "platform/spline/SplineCurve.h"
#include "platform/spline/SplineDirection.h"
#include "platform/spline/SplineTrigger.h"

#include <memory>
#include <vector>

namespace Engine {

class SplineNode;

/// A road for followers: a smooth curve through control points given in world space, measured so that a percent is a
/// share of its length. It carries the triggers that followers cross and the nodes that join it to other tracks.
///
/// Percents outside 0 to 1 are clamped, and not-a-number counts as 0.
class SplineTrack final : public Component {
public:
    /// A node joined to one of the track's points.
    struct NodeAt {
        Ref<SplineNode> node;
        int pointIndex = 0;
    };

    const std::vector<Vector3>& Points() const { return _points; }
    int PointCount() const { return int(_points.size()); }
    /// The track is measured again before its next use. Throws `std::invalid_argument` for a point that is not finite.
    void SetPoints(std::vector<Vector3> points);
    /// Throws `std::out_of_range` for an index that is not a point's.
    void SetPoint(int index, Vector3 position);
    /// Measures the track at once from its points. Any query does this itself after a change.
    void Rebuild();

    double Length() const { return Curve().Length(); }
    /// The length of the track between two percents, whichever comes first.
    double LengthBetween(double from, double to) const;
    double DistanceAt(double percent) const;
    double PercentAt(double distance) const;
    /// The percent reached by going `distance` from `from`, stopping at either end.
    double Travel(double from, double distance, SplineDirection direction) const;
    /// Throws `std::out_of_range` for an index that is not a point's.
    double PointPercent(int index) const { return Curve().PointPercent(index); }

    SplineSample Evaluate(double percent) const { return Curve().Evaluate(percent); }
    Vector3 EvaluatePosition(double percent) const { return Curve().EvaluatePosition(percent); }
    /// Puts `transform` on the track at `percent`, off it by `offset` (x to the right, y up) and turned by `turn` from
    /// the track's own axes; returns the track there, without the offset.
    SplineSample Place(Transform& transform, double percent, Vector2 offset,
                       Quaternion turn = Quaternion(1, 0, 0, 0)) const;
    /// The percent of the track's point nearest to `point`.
    double Project(Vector3 point) const { return Curve().Project(point); }

    SplineTrigger& AddTrigger(double percent, SplineTrigger::Type type = SplineTrigger::Type::Forward);
    /// In order of percent, then of addition.
    const std::vector<std::shared_ptr<SplineTrigger>>& Triggers() const { return _triggers; }

    /// Nodes that are gone, and points that no longer exist, are left out.
    std::vector<NodeAt> Nodes() const;

private:
    friend class SplineNode;

    const SplineCurve& Curve() const;
    void Link(SplineNode& node, int pointIndex);
    void Unlink(const SplineNode& node);

    std::vector<Vector3> _points;
    mutable SplineCurve _curve;
    mutable bool _isMeasured = true;
    std::vector<std::shared_ptr<SplineTrigger>> _triggers;
    std::vector<NodeAt> _nodes;
};

} // namespace Engine
