/*
 * Advances a percent along a track, poses the object there and reports what the motion ran over.
 * Step works out the new percent, and Move places the object first and raises the crossing events
 * afterwards. Calls that put the follower somewhere go straight to Place, so they raise only the
 * motion event; they also count up `_placings`, by which a move in progress notices them and stops
 * reporting.
 */
#include "platform/spline/SplineFollower.h"

#include "platform/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/spline/SplinePercent.h"
#include "platform/spline/SplineTrack.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Engine {

namespace {

/// Something that a move ran over: a trigger, or a node.
struct Crossing {
    double percent;
    // Null for a node; a trigger's crossing leaves `pass` empty instead.
    std::shared_ptr<SplineTrigger> trigger;
    SplineNode::Pass pass;
};

/// A mark is crossed when the motion leaves it behind or lands on it: one that the follower starts on does not count,
/// so a pass that ends exactly on a mark fires it once.
bool Crosses(double from, double to, double mark)
{
    return from < to ? from < mark && mark <= to : to <= mark && mark < from;
}

} // namespace

void SplineFollower::SetTrack(Ref<SplineTrack> track)
{
    _track = track;
    ++_placings;
    Place();
}

void SplineFollower::SetClipRange(double from, double to)
{
    from = ClampPercent(from);
    to = ClampPercent(to);
    // Put in order because std::clamp in ClampToClip needs a low bound that is not above the high
    // one.
    _clipFrom = std::min(from, to);
    _clipTo = std::max(from, to);
    _percent = ClampToClip(_percent);
    ++_placings;
    Place();
}

double SplineFollower::ClipPercent(double percent) const
{
    const double range = _clipTo - _clipFrom;
    // With a clip of 0.2 to 0.7, percent 0.45 is a share of 0.25 / 0.5 = 0.5. A clip of no width
    // gives 0 rather than dividing by zero.
    return range > 0 ? ClampPercent((ClampPercent(percent) - _clipFrom) / range) : 0;
}

double SplineFollower::UnclipPercent(double share) const
{
    return _clipFrom + ClampPercent(share) * (_clipTo - _clipFrom);
}

void SplineFollower::SetPercent(double percent)
{
    _percent = ClampToClip(percent);
    _isPlaced = true;
    ++_placings;
    Place();
}

void SplineFollower::Rebuild()
{
    ++_placings;
    Place();
}

void SplineFollower::SwitchTrack(const SplineNode::Connection& from, const SplineNode::Connection& to,
                                 double lastPercent)
{
    const SplineTrack& fromTrack = *from.track;
    SplineTrack& toTrack = *to.track;
    // Carried over in track units, since a percent spans a different distance on each track: 0.03
    // past the point on a track of length 10 is 0.3 units, which is 0.015 on one of length 20.
    const double pastNode = fromTrack.LengthBetween(fromTrack.PointPercent(from.pointIndex), lastPercent);
    SetTrack(toTrack);
    Rebuild();
    SetPercent(toTrack.Travel(ClampToClip(toTrack.PointPercent(to.pointIndex)), pastNode, _direction));
}

void SplineFollower::Awake()
{
    // A percent set before waking is kept; otherwise the follower starts at the beginning of its
    // clip, as clamping 0 gives `_clipFrom`.
    if (!_isPlaced)
        _percent = ClampToClip(0);
    Place();
}

void SplineFollower::Step()
{
    SplineTrack* track = _track.Get();
    if (!track)
        return;
    const double distance = double(_followSpeed) * Time::Delta();
    // Travel takes a magnitude and a direction, so a speed of -2 over 0.5 seconds forward becomes
    // 1 unit backward.
    const SplineDirection motion = distance < 0 ? Reversed(_direction) : _direction;
    const double from = _percent;
    Move(*track, from, ClampToClip(track->Travel(from, std::abs(distance), motion)), motion);
}

double SplineFollower::ClampToClip(double percent) const
{
    return std::clamp(ClampPercent(percent), _clipFrom, _clipTo);
}

void SplineFollower::Place()
{
    SplineTrack* track = _track.Get();
    if (!track)
        return;
    _result = track->Place(GetTransform(), _percent, _motionOffset, Euler(_rotationOffset));
    _onMotionApplied.Raise();
}

void SplineFollower::Move(SplineTrack& track, double from, double to, SplineDirection motion)
{
    // Taken before Place, whose motion event may already lead a listener to put the follower
    // elsewhere.
    const unsigned placings = _placings;
    _percent = to;
    Place();

    std::vector<Crossing> crossings;
    if (from != to) {
        for (const auto& trigger : track.Triggers()) {
            if (Crosses(from, to, trigger->Percent()))
                crossings.push_back({trigger->Percent(), trigger, {}});
        }
        for (const SplineTrack::NodeAt& node : track.Nodes()) {
            const double percent = track.PointPercent(node.pointIndex);
            if (Crosses(from, to, percent))
                crossings.push_back({percent, nullptr, {node.node, {track, node.pointIndex}, percent}});
        }
        // Puts the crossings in the order the motion met them. Being stable, the sort keeps
        // triggers ahead of nodes at the same percent, which leaves those nodes side by side for
        // the grouping below.
        std::stable_sort(crossings.begin(), crossings.end(), [&](const Crossing& a, const Crossing& b) {
            return motion == SplineDirection::Forward ? a.percent < b.percent : a.percent > b.percent;
        });
    }

    // A listener may move the follower, switch it off or destroy it; what it did then ends this move's reports.
    const auto isUndisturbed = [&] { return IsAlive() && IsActiveAndEnabled() && _placings == placings; };
    if (!isUndisturbed())
        return;
    for (std::size_t i = 0; i < crossings.size();) {
        if (crossings[i].trigger) {
            // Asked only now, so what an earlier listener changed on this trigger during the same
            // move counts.
            if (crossings[i].trigger->Accepts(motion))
                crossings[i].trigger->OnCross().Raise(*this);
            ++i;
        } else {
            std::vector<SplineNode::Pass> passes;
            for (const double percent = crossings[i].percent;
                 i < crossings.size() && !crossings[i].trigger && crossings[i].percent == percent; ++i)
                passes.push_back(crossings[i].pass);
            _onNodePassed.Raise(passes);
        }
        if (!isUndisturbed())
            return;
    }

    // `from` has to lie short of the end, so a follower resting there does not report it again on
    // later frames.
    if (motion == SplineDirection::Forward && from < _clipTo && to >= _clipTo)
        _onEndReached.Raise(to);
    else if (motion == SplineDirection::Backward && from > _clipFrom && to <= _clipFrom)
        _onBeginningReached.Raise(to);
}

} // namespace Engine
