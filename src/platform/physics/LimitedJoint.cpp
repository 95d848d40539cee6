/*
 * Stores a limited joint's axes and limits and reports each change.
 */
#include "platform/physics/LimitedJoint.h"

namespace Engine {

void LimitedJoint::SetAxis(Vector3 axis)
{
    _axis = axis;
    Changed();
}

void LimitedJoint::SetSwingAxis(Vector3 axis)
{
    _swingAxis = axis;
    Changed();
}

void LimitedJoint::SetLimits(const Limits& limits)
{
    _limits = limits;
    // New limits keep the frames, so angles still count from the pose of joining.
    Changed(false);
}

} // namespace Engine
