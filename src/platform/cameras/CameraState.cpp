/*
 * Blends two camera states: position and field of view linearly, rotation along the arc between
 * them.
 */
#include "platform/cameras/CameraState.h"

#include "platform/math/Scalar.h"

namespace Engine {

CameraState Lerp(const CameraState& from, const CameraState& to, float t)
{
    return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
            Lerp(from.fieldOfView, to.fieldOfView, t)};
}

} // namespace Engine
