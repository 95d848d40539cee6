#pragma once

#include "platform/math/Rotation.h"

namespace Engine {

/// Where a camera stands, where it looks, and how wide it sees.
struct CameraState {
    Vector3 position{};
    Quaternion rotation = NoRotation;
    float fieldOfView = 60; ///< Vertical, in degrees.
};

/// Part of the way from `from` to `to`, 0 to 1.
CameraState Lerp(const CameraState& from, const CameraState& to, float t);

} // namespace Engine
