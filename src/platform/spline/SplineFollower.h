#pragma once

#include "platform/object/Event.h"
#include "platform/scene/Component.h"
#include "platform/spline/SplineDirection.h"
#include "platform/spline/SplineNode.h"
#include "platform/spline/SplineSample.h"

#include <vector>

namespace Engine {

class SplineTrack;

/// Carries its object along a track: it moves at its follow speed, after the tweens of every frame, and places the
/// object on the track, off it by the motion offset (x to the right, y up) and turned by the rotation offset (Euler
/// degrees) from the track's own axes. Its motion reports what it reaches: triggers, nodes and the ends of its clip
/// range, each once per pass however long the frame.
///
/// Its percent is the track's, kept within the clip range. The offsets take effect at its next move.
class SplineFollower final : public Component {
public:
    static constexpr Phase StepPhase = Phase::Followers;

    Ref<SplineTrack> Track() const { return _track; }
    /// Keeps the percent, within the clip range, and places the follower on the new track at once.
    void SetTrack(Ref<SplineTrack> track);

    /// Track units a second. A negative speed runs against the direction.
    float FollowSpeed() const { return _followSpeed; }
    void SetFollowSpeed(float unitsPerSecond) { _followSpeed = unitsPerSecond; }
    SplineDirection Direction() const { return _direction; }
    void SetDirection(SplineDirection direction) { _direction = direction; }

    /// The stretch of the track that the follower keeps to; its ends are the beginning and the end it reaches.
    double ClipFrom() const { return _clipFrom; }
    double ClipTo() const { return _clipTo; }
    /// Reversed bounds are put in order. Brings the follower into the range, firing nothing.
    void SetClipRange(double from, double to);
    /// A track percent as a share of the clip range, 0 at its start and 1 at its end, and back.
    double ClipPercent(double percent) const;
    double UnclipPercent(double share) const;

    Vector2 MotionOffset() const { return _motionOffset; }
    void SetMotionOffset(Vector2 offset) { _motionOffset = offset; }
    Vector3 RotationOffset() const { return _rotationOffset; }
    void SetRotationOffset(Vector3 degrees) { _rotationOffset = degrees; }

    double Percent() const { return _percent; }
    /// Puts the follower there at once, within the clip range, firing no trigger or node.
    void SetPercent(double percent);
    /// Places the follower again on its track, measured anew if its points changed.
    void Rebuild();
    /// The track at the follower's percent, without its offsets.
    const SplineSample& Result() const { return _result; }

    /// For a junction: the follower stood at `lastPercent` on `from`'s track, just past `from`'s point. It goes onto
    /// `to`'s track as far past `to`'s point, in its own direction, so that it runs on without a jump. Fires nothing.
    void SwitchTrack(const SplineNode::Connection& from, const SplineNode::Connection& to, double lastPercent);

    /// After every placing of the object, by the follower's motion or by a call.
    Event<>& OnMotionApplied() { return _onMotionApplied; }
    /// The nodes at one point that the follower's motion ran over, with the percent of that point on its track.
    Event<const std::vector<SplineNode::Pass>&>& OnNodePassed() { return _onNodePassed; }
    /// The follower's motion reached the start or the end of its clip range, whose percent it passes.
    Event<double>& OnBeginningReached() { return _onBeginningReached; }
    Event<double>& OnEndReached() { return _onEndReached; }

    void Awake() override;
    void Step() override;

private:
    double ClampToClip(double percent) const;
    void Place();
    void Move(SplineTrack& track, double from, double to, SplineDirection motion);

    Ref<SplineTrack> _track;
    float _followSpeed = 0;
    SplineDirection _direction = SplineDirection::Forward;
    double _clipFrom = 0;
    double _clipTo = 1;
    Vector2 _motionOffset{0, 0};
    Vector3 _rotationOffset{0, 0, 0};
    double _percent = 0;
    bool _isPlaced = false;
    unsigned _placings = 0; ///< Counts the placings from outside, which end the events of a move.
    SplineSample _result;

    Event<> _onMotionApplied;
    Event<const std::vector<SplineNode::Pass>&> _onNodePassed;
    Event<double> _onBeginningReached;
    Event<double> _onEndReached;
};

} // namespace Engine
