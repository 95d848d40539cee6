#pragma once

#include "platform/math/Rotation.h"

namespace Engine {

/// A place on a track and the track's own axes there: `forward` along it, `up` as near the world's up as the track
/// allows, `right` across it.
struct SplineSample {
    Vector3 position{0, 0, 0};
    Vector3 forward{0, 0, 1};
    Vector3 up{0, 1, 0};
    Vector3 right{1, 0, 0};
    double percent = 0;

    Quaternion Rotation() const { return LookRotation(forward, up); }

    /// The point `offset.x` to the right of the track and `offset.y` above it.
    Vector3 Offset(Vector2 offset) const { return position + right * offset.x + up * offset.y; }
};

} // namespace Engine
