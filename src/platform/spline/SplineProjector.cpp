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
    Place();
}

void SplineProjector::Place()
{
    SplineTrack* track = _track.Get();
    if (!track)
        return;
    _result = track->Evaluate(_percent);
    Transform& transform = GetTransform();
    transform.SetPosition(_result.Offset(_motionOffset));
    transform.SetRotation(_result.Rotation());
}

} // namespace Engine
