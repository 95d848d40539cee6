#pragma once

#include "platform/scene/Component.h"
#include "platform/spline/SplineSample.h"

namespace Engine {

class SplineTrack;

/// Stands on a track level with a target: after the late updates of every frame it takes the percent of the track's
/// point nearest to the target, and places its object there, off the track by its motion offset (x to the right, y
/// up) and turned as the track. Without a target it stays where it was put.
class SplineProjector final : public Component {
public:
    static constexpr Phase StepPhase = Phase::Projectors;

    Ref<SplineTrack> Track() const { return _track; }
    /// Places the projector on the new track at once, at its percent.
    void SetTrack(Ref<SplineTrack> track);
    Ref<Transform> Target() const { return _target; }
    void SetTarget(Ref<Transform> target) { _target = target; }

    Vector2 MotionOffset() const { return _motionOffset; }
    void SetMotionOffset(Vector2 offset) { _motionOffset = offset; }

    double Percent() const { return _percent; }
    /// Puts the projector there at once, until its next projection.
    void SetPercent(double percent);
    /// The track at the projector's percent, without its offset.
    const SplineSample& Result() const { return _result; }

    void Awake() override;
    void Step() override;

private:
    void Place();

    Ref<SplineTrack> _track;
    Ref<Transform> _target;
    Vector2 _motionOffset{0, 0};
    double _percent = 0;
    SplineSample _result;
};

} // namespace Engine
