/*
 * Projects a target onto a track at each step and poses the object at the resulting percent, which
 * stays as it was when there is no target.
 */
#include "platform/spline/SplineProjector.h"

#include "platform/scene/GameObject.h"
#include "platform/spline/SplinePercent.h"
#include "platform/spline/SplineTrack.h"

namespace Engine {

void SplineProjector::SetTrack(Ref<SplineTrack> track)
{
    _track = track;
    Place();
}

void SplineProjector::SetPercent(double percent)
{
    _percent = ClampPercent(percent);
    Place();
}

void SplineProjector::Awake()
{
    Place();
}

void SplineProjector::Step()
{
    SplineTrack* track = _track.Get();
    if (!track)
        return;
    if (const Transform* target = _target.Get())
        _percent = track->Project(target->Position());
    // Runs without a target too, so a changed offset or a reshaped track still moves the object.
    Place();
}

void SplineProjector::Place()
{
    if (const SplineTrack* track = _track.Get())
        _result = track->Place(GetTransform(), _percent, _motionOffset);
}

} // namespace Engine
